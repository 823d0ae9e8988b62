#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Broadcaster.h"

namespace smudgery {

class Player;

/// Payload of PLAYER_ELIMINATED.
struct PlayerEliminatedEvent : BroadcastEventInfo {
    Ref<Player> m_player;
};

/// Everyone paints for themselves, and each round eliminates whoever owns the fewest tiles.
class BattleRoyaleController : public Component, public IBroadcastListener {
public:
    static void Describe(Schema<BattleRoyaleController>& schema);

    /// The team of the character that this PLAYER_ELIMINATED event is about, if its paint is to be wiped.
    static std::optional<int> TeamToWipe(const BroadcastEventInfo& info);

    /// The leader first. Empty until the loading screen has lined the participants up.
    const std::vector<Ref<Player>>& alivePlayers() const { return m_alivePlayers; }
    /// The human's, once the match is over; 0 is the winner.
    int playerFinalRank() const { return m_playerFinalRank; }

    /// -1 once eliminated.
    int GetRankingPosition(const Player& player) const;
    float GetScore(const Player& player) const;
    /// Negative when `p1` ranks higher, positive when `p2` does.
    int CompareScore(const Player& p1, const Player& p2) const;
    /// Who is next to go; null while nobody is lined up.
    Ref<Player> GetLastAlivePlayer() const;
    bool IsTeamAlive(int teamId) const;

    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;

    float m_roundTimer = 20;
    float m_lastRoundDuration = 30;
    /// Whether an eliminated character's paint and totems go with it.
    bool m_cleanOnDeath = false;

private:
    static constexpr float kRankingInterval = 0.1f;

    void OnFirstFrame() override;
    void OnFrame() override;

    void UpdateRanking();
    void EndRound();
    void PlaceTombstone(const Player& player) const;

    Ref<SceneObject> m_tombstone;
    float m_updateScoreTimer = kRankingInterval;
    std::vector<Ref<Player>> m_alivePlayers;
    PlayerEliminatedEvent m_playerEliminatedEvent;
    int m_playerFinalRank = 0;
};

}  // namespace smudgery
