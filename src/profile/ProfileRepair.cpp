// A save file may be older than the data, or edited by hand. After this, the game can trust its indexes.

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "profile/Archetypes.h"
#include "profile/LiveOpsConfig.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {
namespace {

/// Far beyond any date, and near enough to zero that the time until it can be worked out.
constexpr int64_t kFarthestTimestamp = 1'000'000'000'000;

/// Names the value that the game can't use and what takes its place. Returns true: the file was not read as it was.
bool Replaced(std::string_view key, std::string_view why, std::string_view outcome) {
    Log::Warning("{} of {}: {}, so {}", key, ProfileManager::DEFAULT_FILE_NAME, why, outcome);
    return true;
}

bool FitCharacter(PlayerProfile& profile) {
    const Archetypes* archetypes = Archetypes::Load();
    if (!archetypes || profile.m_selectedCharacter.empty() ||
        std::ranges::count(archetypes->ids, profile.m_selectedCharacter) > 0) {
        return false;
    }
    profile.m_selectedCharacter.clear();
    return Replaced("selected_char", "no character has that name", "none is selected");
}

/// Drops each item that `isUnknown`, and names it.
bool DropUnknown(std::vector<int>& list, auto isUnknown, std::string_view key, std::string_view what) {
    bool changed = false;
    std::erase_if(list, [&](int item) {
        if (!isUnknown(item)) return false;
        changed = Replaced(key, fmt::format("no {} has the number {}", what, item), "it is skipped");
        return true;
    });
    return changed;
}

bool FitColors(PlayerProfile& profile) {
    const auto* colors = Assets::Load<ColorPairsData>("ColorPairsData");
    if (!colors) return false;
    const auto isUnknown = [&](int index) { return index < 0 || index >= std::ssize(colors->colorPairs); };
    bool changed = DropUnknown(profile.m_unseenColors, isUnknown, "unseen_colors", "colour");
    if (profile.m_selectedColor != 0 && isUnknown(profile.m_selectedColor)) {
        changed = Replaced("selected_color", fmt::format("no colour has the number {}", profile.m_selectedColor),
                           "the first is selected");
        profile.m_selectedColor = 0;
    }
    return changed;
}

bool FitModes(PlayerProfile& profile) {
    bool changed = DropUnknown(
        profile.m_unseenGameModes, [](int mode) { return EnumName(static_cast<GameMode>(mode)).empty(); },
        "unseen_gamemodes", "game mode");

    // A broken file, which has been reported, tells nothing of which modes there are; so the saved ones stay.
    const LiveOpsConfig* liveOps = LiveOpsConfig::LoadIfSound();
    if (!liveOps) return changed;
    for (int* index : {&profile.m_currentGameModeIndex, &profile.m_nextGameModeIndex}) {
        if (*index == -1 || liveOps->ModeAt(*index)) continue;
        // Without modes in the data, the rotation still waits for its first one at index 0.
        if (!liveOps->m_liveOpsModes.empty()) {
            changed = Replaced("live_ops_game_modes", fmt::format("the live-ops data has no mode {}", *index),
                               "it is read as -1");
        }
        *index = -1;
    }
    return changed;
}

bool FitTimestamp(int64_t& timestamp, std::string_view key) {
    const int64_t fitted = std::clamp(timestamp, -kFarthestTimestamp, kFarthestTimestamp);
    if (fitted == timestamp) return false;
    timestamp = fitted;
    return Replaced(key, "its time is out of range", fmt::format("it is read as {}", fitted));
}

}  // namespace

// Claimed reward ids stay as they are: the reward manager passes over those it doesn't know.
bool PlayerProfile::FitToGameData() {
    bool changed = FitCharacter(*this);
    changed = FitColors(*this) || changed;
    changed = FitModes(*this) || changed;
    changed = FitTimestamp(m_gameModeChangeTimestamp, "live_ops_game_modes") || changed;
    return FitTimestamp(m_doubleTrophyTimeStamp, "double_trophy_timestamp") || changed;
}

}  // namespace smudgery
