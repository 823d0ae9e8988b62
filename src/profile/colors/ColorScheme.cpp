/*
 * Reads colour schemes and the pairs built from them, finds a scheme's effect by the hash of its
 * name, and puts the scheme's colours on a scene object. The effects are looked up in an index
 * made from the named list, either ahead of time by PrepareParticles or at the first lookup. That
 * index is mutable, because schemes are held as const and a lookup may still have to fill it. Tint
 * hands the scheme to Colorize components, and a placeholder among them comes back for an effect
 * and tints its own copy.
 */
#include "profile/colors/ColorScheme.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "foundation/text/StringUtils.h"
#include "profile/colors/Colorize.h"

namespace smudgery {

void ColorScheme::ParticleRegistry::Describe(Schema<ParticleRegistry>& schema) {
    schema.Field("name", &ParticleRegistry::name).Field("particle", &ParticleRegistry::particle);
}

void ColorScheme::Describe(Schema<ColorScheme>& schema) {
    schema.Field("general", &ColorScheme::general)
        .Field("outline", &ColorScheme::outline)
        .Field("specular", &ColorScheme::specular)
        .Field("shiness", &ColorScheme::shiness)
        .Field("character", &ColorScheme::character)
        .Field("characterAccessory", &ColorScheme::characterAccessory)
        .Field("ground", &ColorScheme::ground)
        .Field("uiColor", &ColorScheme::uiColor)
        .Field("playerColor", &ColorScheme::playerColor)
        .Field("friendColor", &ColorScheme::friendColor)
        .Field("gradientTop", &ColorScheme::gradientTop)
        .Field("gradientBottom", &ColorScheme::gradientBottom)
        .Field("treeGradient", &ColorScheme::treeGradient)
        .Field("treeGradientSpecular", &ColorScheme::treeGradientSpecular)
        .Field("m_treeOutline", &ColorScheme::m_treeOutline)
        .Field("m_treeShiness", &ColorScheme::m_treeShiness)
        .Field("colorName", &ColorScheme::colorName)
        .Field("m_particleNames", &ColorScheme::m_particleNames);
}

// The cast keeps the 32 bits of the checksum, so the upper half of its range comes out negative:
// 0xFFFFFFFF becomes -1. A negative hash is therefore as valid a key as any other.
int ColorScheme::NameHash(std::string_view name) {
    return static_cast<int>(StringUtils::CRC32(StringUtils::GetBytes(name, true)));
}

void ColorScheme::PrepareParticles() const {
    // Starting from an empty index lets this run again on the same scheme; otherwise each name
    // would clash with its own earlier entry.
    m_particles.clear();
    for (const auto& [name, particle] : m_particleNames) {
        // The key is the hash alone, so two different names with the same hash are refused as
        // well.
        if (!m_particles.emplace(NameHash(name), particle).second) {
            throw AssetError("the colour scheme " + colorName + " has two effects named '" + name + "'");
        }
    }
}

Ref<SceneObject> ColorScheme::GetParticlePrefab(int nameHash) const {
    if (m_particles.empty()) PrepareParticles();  // The menus tint figures before any match has prepared the scheme.
    const auto found = m_particles.find(nameHash);
    return found == m_particles.end() ? nullptr : found->second;
}

void ColorScheme::Tint(const SceneObject& object) const {
    // The list is gathered before the first component is called. A placeholder called early can
    // destroy an effect whose components come later in the list; skipping those loses nothing,
    // since the placeholder has already tinted the new copy.
    for (const Ref<Colorize>& colorize : object.GetAllInChildren<Colorize>(Search::All)) {
        if (colorize) colorize->SetColors(*this);  // A placeholder may have replaced the effect that held it.
    }
}

void ColorPair::Describe(Schema<ColorPair>& schema) {
    schema.Field("m_playerColor", &ColorPair::m_playerColor).Field("m_enemyColor", &ColorPair::m_enemyColor);
}

const ColorPair& ColorPair::Blank() {
    // Both objects are static because the pair keeps the address of the scheme, and callers keep
    // the pair by reference.
    static const ColorScheme kBlank;
    static const ColorPair kPair{&kBlank, &kBlank};
    return kPair;
}

/// A blank scheme stands in for a missing or broken one, so that a pair never holds a null.
static void Read(const DataNode& node, ColorPair& pair, const ReadContext& context) {
    TypeOf<ColorPair>().Read(&pair, node, context);
    // Walks over the addresses of the two pointers, so the assignment at the end changes the pair
    // itself. Each side is replaced on its own: a good scheme stays when its partner is missing.
    for (const ColorScheme** scheme : {&pair.m_playerColor, &pair.m_enemyColor}) {
        if (*scheme) continue;
        Log::Error("{}: one of the pair's colour schemes is missing or broken", node.Where());
        *scheme = ColorPair::Blank().m_playerColor;
    }
}

void Read(const DataNode& node, ColorPairsData& data, const ReadContext& context) {
    TypeOf<ColorPairsData>().Read(&data, node, context);
    if (data.colorPairs.empty()) node.Fail("there are no colour pairs");
}

void ColorPairsData::Describe(Schema<ColorPairsData>& schema) {
    schema.Field("colorPairs", &ColorPairsData::colorPairs);
}

}  // namespace smudgery
