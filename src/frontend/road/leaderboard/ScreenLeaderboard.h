#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "profile/PlayerProfile.h"

namespace smudgery {

class RectTransform;

/// Ranks the player among the profile's invented rivals, and pins a copy of the player's row while that is out of view.
class ScreenLeaderboard : public Component {
public:
    static void Describe(Schema<ScreenLeaderboard>& schema);

    bool IsPlayerFullyVisible() const;
    void OnBackButtonPressed() { Object().SetActive(false); }

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    void CreateLeaderboardFakePlayers() const;
    /// Fills m_leaderboardEntries, and returns the player's place in it or -1.
    int Rank(const LeaderboardEntry& player);
    void CreateRows(int playerPlace);
    void SetUpPlayer() { m_playerEntryUIC->SetActive(!IsPlayerFullyVisible()); }
    Routine CheckVisibility();

    int m_leaderboardSize = 100;
    int m_entriesPoolSize = 120;
    int m_minTrophies = 100;
    int m_maxTrophies = 1000;
    Ref<SceneObject> m_entryPrefab;
    Ref<SceneObject> m_entriesContainer;
    // The pinned row, and its container.
    Ref<SceneObject> m_playerEntryUI;
    Ref<SceneObject> m_playerEntryUIC;
    Ref<RectTransform> m_scrollRect;

    /// The rows shown.
    std::vector<LeaderboardEntry> m_leaderboardEntries;
    /// Null when the player is not among them.
    Ref<RectTransform> m_playerRect;
};

}  // namespace smudgery
