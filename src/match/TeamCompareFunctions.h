#pragma once

namespace smudgery {

/// The human plays for team 0. The enemy is team 1, and in battle royale each bot has a team of its own.
inline constexpr int kNoTeam = -1;

/// Tests the team that owns something against the team that asks.
using TeamCompare = bool (*)(int owner, int asking);

namespace TeamCompareFunctions {

inline bool Any(int, int) { return true; }
inline bool SameTeam(int owner, int asking) { return owner == asking; }
inline bool NoTeam(int owner, int) { return owner < 0; }
inline bool EnemyTeam(int owner, int asking) { return owner >= 0 && owner != asking; }
inline bool NotMyTeam(int owner, int asking) { return owner != asking; }

}  // namespace TeamCompareFunctions
}  // namespace smudgery
