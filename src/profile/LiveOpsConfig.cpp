/*
 * Describes the live-ops asset to the loader and gives two ways to load it, one that falls back to
 * a default and one that returns null, plus a lookup that turns a stored index into a mode.
 */
#include "profile/LiveOpsConfig.h"

#include "engine/assets/Assets.h"

namespace smudgery {

void LiveOpsConfig::GameModeConfig::Describe(Schema<GameModeConfig>& schema) {
    schema.Field("m_tile", &GameModeConfig::m_tile)
        .Field("m_scene", &GameModeConfig::m_scene)
        .Field("m_icon", &GameModeConfig::m_icon)
        .Field("m_info", &GameModeConfig::m_info)
        .Field("m_timeActive", &GameModeConfig::m_timeActive)
        .Field("m_notificationText", &GameModeConfig::m_notificationText);
}

void LiveOpsConfig::Describe(Schema<LiveOpsConfig>& schema) {
    schema.Field("m_liveOpsModes", &LiveOpsConfig::m_liveOpsModes)
        .Field("m_firstUnlockDuration", &LiveOpsConfig::m_firstUnlockDuration);
}

namespace {

constexpr const char* kAsset = "LiveOpsData";

}  // namespace

const LiveOpsConfig& LiveOpsConfig::Load() { return Assets::LoadOrDefault<LiveOpsConfig>(kAsset); }

const LiveOpsConfig* LiveOpsConfig::LoadIfSound() { return Assets::Load<LiveOpsConfig>(kAsset); }

const LiveOpsConfig::GameModeConfig* LiveOpsConfig::ModeAt(int index) const {
    // The profile's -1 for "no mode" fails the first test and gives null, as does an index equal
    // to the list's size.
    return index >= 0 && index < std::ssize(m_liveOpsModes) ? &m_liveOpsModes[index] : nullptr;
}

}  // namespace smudgery
