/*
 * Keeps one shared list of blackboards per team, from which a bot collects its team-mates' target
 * tiles.
 */
#include "bots/EnemyBlackboard.h"

namespace smudgery {

void EnemyBlackboard::RegisterBlackboard(int teamId, const EnemyBlackboard& blackboard) {
    m_registeredBlackboards[teamId].push_back(&blackboard);
}

void EnemyBlackboard::UnregisterBlackboard(int teamId, const EnemyBlackboard& blackboard) {
    // Does nothing for a blackboard that isn't listed, which lets GoapAgent call it before its
    // first registration.
    std::erase(m_registeredBlackboards[teamId], &blackboard);
}

void EnemyBlackboard::FillToAvoidTargets(std::vector<Vec2i>& tiles, int teamId, const EnemyBlackboard& own) {
    for (const EnemyBlackboard* blackboard : m_registeredBlackboards[teamId]) {
        if (blackboard != &own) tiles.push_back(blackboard->m_targetTile);
    }
}

}  // namespace smudgery
