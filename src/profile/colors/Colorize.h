#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

class ColorScheme;
class ParticleSystem;
class Renderer;

/// Knows how to put a team's colours on its object.
class Colorize : public Component {
public:
    virtual void SetColors(const ColorScheme& colorScheme) = 0;
    /// SetColors with the scheme that the team has in the running match.
    virtual void SetTeam(int team);
};

class ColorizeGroup : public Colorize {
public:
    static void Describe(Schema<ColorizeGroup>& schema);
    void SetColors(const ColorScheme& colorScheme) override;

    std::vector<Ref<Colorize>> m_colorizes;
};

/// Tints whichever of the usual properties each material has, and keeps their alpha.
class RendersColorize : public Colorize {
public:
    static void Describe(Schema<RendersColorize>& schema);
    void SetColors(const ColorScheme& colorScheme) override;

    std::vector<Ref<Renderer>> m_renderers;
};

/// Tints a character's body.
class PlayerColorize : public Colorize {
public:
    static void Describe(Schema<PlayerColorize>& schema);
    void SetColors(const ColorScheme& colorScheme) override;
    /// Also reaches every active Colorize below the object.
    void SetTeam(int team) override;

    std::vector<Ref<Renderer>> m_renderers;
};

/// Tints a totem's segments, listed from the bottom up, along the scheme's tree gradients.
class GradientColorize : public Colorize {
public:
    static void Describe(Schema<GradientColorize>& schema);
    void SetColors(const ColorScheme& colorScheme) override;

    std::vector<Ref<Renderer>> m_renderers;
    float m_step = 0.25f;
};

/// Holds one tinted copy of the scheme's effect of that name.
class ParticlePlaceholderColorize : public Colorize {
public:
    static void Describe(Schema<ParticlePlaceholderColorize>& schema);
    void SetColors(const ColorScheme& colorScheme) override;

    /// Null before the first SetColors, and when the scheme has no such effect.
    Ref<SceneObject> particle() const { return m_particle; }

    std::string m_particleName;

private:
    Ref<SceneObject> m_particle;
};

/// Gives particle systems the team's paint colour. This is how one effect serves every scheme.
class EffectColorize : public Colorize {
public:
    static void Describe(Schema<EffectColorize>& schema);
    void SetColors(const ColorScheme& colorScheme) override;

    /// When empty: all particle systems on or below the object.
    std::vector<Ref<ParticleSystem>> m_particles;
};

/// For an effect that keeps its own colours in every scheme.
class ParticleColorize : public Colorize {
public:
    void SetColors(const ColorScheme&) override {}
};

}  // namespace smudgery
