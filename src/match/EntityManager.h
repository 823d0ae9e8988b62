#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

class Player;

/// The match's registry of living characters. Of two that are equally near, a search finds the one registered first.
class EntityManager : public Component {
public:
    static inline Ref<EntityManager> instance;

    /// Returns an id that no character of this match has had.
    int RegisterPlayer(Player& player);
    void UnregisterPlayer(const Player& player);
    Ref<Player> GetPlayerById(int id) const;

    Ref<Player> SearchClosestEnemyPlayer(const Vec3& position, int myTeam, float maxLookDistance) const;
    /// Only among those less than `shootAngle` degrees off `lookDir`.
    Ref<Player> SearchClosestEnemyPlayer(const Vec3& position, const Vec3& lookDir, float shootAngle, int myTeam,
                                         float maxLookDistance) const;
    Ref<Player> SearchClosestFriend(const Player& player, const Vec3& position, int myTeam,
                                    float maxLookDistance) const;
    /// Appends every enemy at most that far away.
    void SearchDistanceEnemyPlayer(const Vec3& position, int myTeam, float maxDistance,
                                   std::vector<Ref<Player>>& enemies) const;
    /// Appends the characters that crowd `player`, and their offsets from it.
    void PlayerAvoidance(const Player& player, float widthMultiplier, std::vector<Ref<Player>>& collidingPlayers,
                         std::vector<Vec3>& dirs) const;

    /// In the order of registration.
    std::vector<Ref<Player>> players;

private:
    int StepOrder() const override { return -100; }
    void OnCreate() override { instance = this; }

    int m_nextId = 0;
};

}  // namespace smudgery
