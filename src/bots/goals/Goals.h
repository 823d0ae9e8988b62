#pragma once

#include "bots/goals/GoapGoal.h"
#include "bots/planning/GoapConstants.h"

namespace smudgery {

/// The goal of making one fact true.
template <int Fact>
class FactGoal : public GoapGoal {
public:
    template <class Goal>
    static void Describe(Schema<Goal>& schema) {
        schema.template Base<GoapGoal>();
    }

    FactGoal() { m_goapWorld.SetValue(Fact, true); }
};

class GoalFollow : public FactGoal<GoapConstants::FOLLOW_DONE> {};
class GoalPaint : public FactGoal<GoapConstants::TILE_PAINTED> {};
class GoalProtectFriend : public FactGoal<GoapConstants::PLAYER_PROTECTED> {};
class GoalStunPlayer : public FactGoal<GoapConstants::PLAYER_STUNNED> {};

class GoalDestroyTree : public FactGoal<GoapConstants::TREE_DESTROYED> {
public:
    bool IsValid(const GoapWorld& current) const override;
};

class GoalFillTreeArea : public FactGoal<GoapConstants::TREE_AREA_FILLED> {
public:
    bool IsValid(const GoapWorld& current) const override;
};

/// Searched for even while the team has no totem; there is no plan for it then.
class GoalProtectTree : public FactGoal<GoapConstants::TREE_PROTECTED> {
public:
    bool IsValid(const GoapWorld& current) const override;
};

}  // namespace smudgery
