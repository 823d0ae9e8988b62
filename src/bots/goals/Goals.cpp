/*
 * Registers the fact goals and holds back the search for some of them while the sensed facts make
 * it pointless.
 */
#include "bots/goals/Goals.h"

#include "engine/assets/Schema.h"

namespace smudgery {

using namespace GoapConstants;

static const Registration<GoalDestroyTree, GoalFillTreeArea, GoalFollow, GoalPaint, GoalProtectFriend, GoalProtectTree,
                          GoalStunPlayer>
    registration;

bool GoalDestroyTree::IsValid(const GoapWorld& current) const { return current.GetValue(TREE_TO_DESTROY, false); }

bool GoalFillTreeArea::IsValid(const GoapWorld& current) const { return current.GetValue(TREE_TO_FILL, false); }

// HasValue asks whether the fact is known, not whether it is true.
bool GoalProtectTree::IsValid(const GoapWorld& current) const { return current.HasValue(TREE_FROM_TEAM); }

}  // namespace smudgery
