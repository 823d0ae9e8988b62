// A save file may be older than the data, or edited by hand. After this, the game can trust its indexes.

#include "engine/assets/Assets.h"
#include "profile/Archetypes.h"
#include "profile/LiveOpsConfig.h"
#include "profile/PlayerProfile.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {
namespace {

/// Far beyond any date, and near enough to zero that the time until it can be worked out.
constexpr int64_t kFarthestTimestamp = 1'000'000'000'000;

void FitCharacter(PlayerProfile& profile) {
    const Archetypes* archetypes = Archetypes::Load();
    if (archetypes && std::ranges::count(archetypes->ids, profile.m_selectedCharacter) == 0) {
        profile.m_selectedCharacter.clear();
    }
}

void FitColors(PlayerProfile& profile) {
    const auto* colors = Assets::Load<ColorPairsData>("ColorPairsData");
    if (!colors) return;
    const auto isUnknown = [&](int index) { return index < 0 || index >= std::ssize(colors->colorPairs); };
    if (isUnknown(profile.m_selectedColor)) profile.m_selectedColor = 0;
    std::erase_if(profile.m_unseenColors, isUnknown);
}

void FitModes(PlayerProfile& profile) {
    std::erase_if(profile.m_unseenGameModes, [](int mode) { return EnumName(static_cast<GameMode>(mode)).empty(); });

    const LiveOpsConfig& liveOps = LiveOpsConfig::Load();
    if (!liveOps.ModeAt(profile.m_currentGameModeIndex)) profile.m_currentGameModeIndex = -1;
    if (!liveOps.ModeAt(profile.m_nextGameModeIndex)) profile.m_nextGameModeIndex = -1;
}

}  // namespace

// Claimed reward ids stay as they are: the reward manager passes over those it doesn't know.
void PlayerProfile::FitToGameData() {
    FitCharacter(*this);
    FitColors(*this);
    FitModes(*this);
    for (int64_t* timestamp : {&m_gameModeChangeTimestamp, &m_doubleTrophyTimeStamp}) {
        *timestamp = std::clamp(*timestamp, -kFarthestTimestamp, kFarthestTimestamp);
    }
}

}  // namespace smudgery
