#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Component.h"

namespace smudgery {

/// Data asset: one team's colours. Hold it as `const ColorScheme*`; it lives for the run.
class ColorScheme {
public:
    /// A named effect. Schemes share its template, and each copy is tinted by the Colorize components in it.
    struct ParticleRegistry {
        static void Describe(Schema<ParticleRegistry>& schema);

        std::string name;
        Ref<SceneObject> particle;
    };

    static void Describe(Schema<ColorScheme>& schema);
    static int NameHash(std::string_view name);

    /// Indexes the effects. Throws AssetError when a name comes twice.
    void PrepareParticles() const;
    // The untinted template; null for an unknown effect.
    Ref<SceneObject> GetParticlePrefab(int nameHash) const;
    Ref<SceneObject> GetParticlePrefab(std::string_view name) const { return GetParticlePrefab(NameHash(name)); }

    /// Applies this scheme to every Colorize on or below the object, active or not.
    void Tint(const SceneObject& object) const;

    Color general;
    Color outline;
    Color specular;
    float shiness = 0;
    Color character;
    Color characterAccessory;
    Color ground;
    Color uiColor;
    Color playerColor;
    Color friendColor;
    Color gradientTop;
    Color gradientBottom;
    // A totem's segments, from the bottom up.
    Gradient treeGradient;
    Gradient treeGradientSpecular;
    Color m_treeOutline;
    Curve m_treeShiness;
    std::string colorName;
    std::vector<ParticleRegistry> m_particleNames;

private:
    mutable std::map<int, Ref<SceneObject>> m_particles;
};

struct ColorPair {
    static void Describe(Schema<ColorPair>& schema);
    /// Two blank schemes: what stands in for a missing or broken pair.
    static const ColorPair& Blank();

    const ColorScheme* m_playerColor = nullptr;
    const ColorScheme* m_enemyColor = nullptr;
};

/// Data asset: the pairs in menu order. The profile and the rewards know a pair by its index.
struct ColorPairsData {
    static void Describe(Schema<ColorPairsData>& schema);

    std::vector<ColorPair> colorPairs;
};

/// Reads the pairs, of which there must be at least one.
void Read(const DataNode& node, ColorPairsData& data, const ReadContext& context);

}  // namespace smudgery
