#pragma once

#include <map>
#include <vector>

#include "engine/math/Math.h"

namespace smudgery {

/// Tells a bot's team-mates which tile it is heading for, so that they spread out.
class EnemyBlackboard {
public:
    /// It must be unregistered, from the same team, before it is destroyed.
    static void RegisterBlackboard(int teamId, const EnemyBlackboard& blackboard);
    static void UnregisterBlackboard(int teamId, const EnemyBlackboard& blackboard);
    /// Appends the target tiles of the team's other blackboards.
    static void FillToAvoidTargets(std::vector<Vec2i>& tiles, int teamId, const EnemyBlackboard& own);

    Vec2i m_targetTile{0};

private:
    static inline std::map<int, std::vector<const EnemyBlackboard*>> m_registeredBlackboards;
};

}  // namespace smudgery
