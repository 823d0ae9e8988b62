#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "match/TeamCompareFunctions.h"

namespace smudgery {

class Player;
class Tree;

/// Questions about the match that several actions ask. Of two things that are equally near, the first is found.
namespace GoapUtils {

/// As a search radius: no limit.
inline constexpr float kAnyDistance = 1e6f;

Ref<Tree> SearchClosesTree(const Vec3& position, const std::vector<Ref<Tree>>& trees);
/// The nearest free square that would complete a tic-tac-toe line for the team.
Ref<Tree> SearchClosestWinningTree(const Vec3& position, int team);
// Both are false in the other modes.
bool CanWinTicTacToe(int team);
bool CanLoseTicTacToe(int team);

/// The nearest character that carries a bucket and whose team passes the comparison with `team`.
Ref<Player> SearchClosestCarrier(const Vec3& position, int team, TeamCompare compare, const Player* except = nullptr);
/// Whether a bucket lies on the level or is in flight.
bool IsThereALooseBucket();

bool IsInfected(const Player& player);

}  // namespace GoapUtils
}  // namespace smudgery
