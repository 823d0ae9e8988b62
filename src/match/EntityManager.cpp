/*
 * Keeps the list of registered characters and answers questions about it: who has an id, who is
 * nearest, which enemies are in range, who stands too close. The nearest searches share Closest
 * and differ only in the filter they hand it, while the others walk the list themselves. Positions
 * and teams are read afresh in each query, so a character that moves has nothing to report here.
 */
#include "match/EntityManager.h"

#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "foundation/FindLeast.h"

namespace smudgery {
namespace {

const Registration<EntityManager> registration;

// Compares squared distances, which sort like the distances but need no root; the limit is squared
// to match. Null when nobody within range passes the filter.
template <class Accepts>
Ref<Player> Closest(const std::vector<Ref<Player>>& players, const Vec3& position, float maxDistance,
                    const Accepts& accepts) {
    const auto sqrDistance = [&](const Ref<Player>& player) { return SqrLength(player->GetPosition() - position); };
    return FindLeast(players, accepts, sqrDistance, maxDistance * maxDistance).value_or(nullptr);
}

}  // namespace

// Doesn't write the id into the character: the caller has to put it in m_id, where GetPlayerById
// looks. The counter only rises, so unregistering frees no id.
int EntityManager::RegisterPlayer(Player& player) {
    players.emplace_back(player);
    return m_nextId++;
}

void EntityManager::UnregisterPlayer(const Player& player) {
    const auto entry = std::find(players.begin(), players.end(), &player);
    // erase keeps the others in order, which settles searches between equally near characters.
    if (entry != players.end()) players.erase(entry);
}

Ref<Player> EntityManager::GetPlayerById(int id) const {
    const auto entry = std::ranges::find_if(players, [id](const Ref<Player>& player) { return player->m_id == id; });
    return entry == players.end() ? nullptr : *entry;
}

Ref<Player> EntityManager::SearchClosestEnemyPlayer(const Vec3& position, int myTeam, float maxLookDistance) const {
    return Closest(players, position, maxLookDistance,
                   [&](const Ref<Player>& other) { return other->m_teamId != myTeam; });
}

Ref<Player> EntityManager::SearchClosestEnemyPlayer(const Vec3& position, const Vec3& lookDir, float shootAngle,
                                                    int myTeam, float maxLookDistance) const {
    return Closest(players, position, maxLookDistance, [&](const Ref<Player>& other) {
        return other->m_teamId != myTeam && Angle(other->GetPosition() - position, lookDir) < shootAngle;
    });
}

Ref<Player> EntityManager::SearchClosestFriend(const Player& player, const Vec3& position, int myTeam,
                                               float maxLookDistance) const {
    return Closest(players, position, maxLookDistance,
                   [&](const Ref<Player>& other) { return other->m_teamId == myTeam && other != &player; });
}

void EntityManager::SearchDistanceEnemyPlayer(const Vec3& position, int myTeam, float maxDistance,
                                              std::vector<Ref<Player>>& enemies) const {
    for (const Ref<Player>& other : players) {
        if (other->m_teamId != myTeam && Distance(other->GetPosition(), position) <= maxDistance)
            enemies.push_back(other);
    }
}

void EntityManager::PlayerAvoidance(const Player& player, float widthMultiplier,
                                    std::vector<Ref<Player>>& collidingPlayers, std::vector<Vec3>& dirs) const {
    constexpr float kCharacterRadius = 0.5f;
    // A multiplier of 1 gives a reach of 1, and 3 gives 2. Characters of every team count.
    const float radius = kCharacterRadius + widthMultiplier * kCharacterRadius;
    for (const Ref<Player>& other : players) {
        const Vec3 offset = other->GetPosition() - player.GetPosition();
        if (other == &player || SqrLength(offset) > radius * radius) continue;
        collidingPlayers.push_back(other);
        // Pushed together with the character, so both lists grow in step. The offset points from
        // `player` to the other at full length, not normalised.
        dirs.push_back(offset);
    }
}

}  // namespace smudgery
