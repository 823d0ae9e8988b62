#pragma once

#include "engine/render/renderers/Renderer.h"

namespace smudgery {

/// So many of a picture's pixels make one unit.
inline constexpr float kSpritePixelsPerUnit = 100;

/// A shape for masked sprites to show through: those parts of its sprite whose alpha reaches the cut-off.
class SpriteMask : public Component {
public:
    static void Describe(Schema<SpriteMask>& schema);

    Sprite sprite;
    float alphaCutoff = 0.5f;
};

/// A picture in its object's xy plane, centred on it.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    SpriteRenderer() : Renderer("Sprite") {}

    Geometry GeometryFor(const View& view) override;
    Bounds WorldBounds() const override;

    Sprite sprite;
    /// Multiplies the material's "_Color".
    Color color;
    /// In units; without it, the picture's own size.
    std::optional<Vec2> size;
    /// When set, the sprite is visible only inside that mask.
    Ref<SpriteMask> mask;

private:
    Vec2 LocalSize() const;
    void ApplyMask();

    Mesh m_mesh;
};

}  // namespace smudgery
