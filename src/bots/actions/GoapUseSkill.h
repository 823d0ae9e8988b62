#pragma once

#include "bots/actions/GoapUse.h"

namespace smudgery {

/// Walks into the range of the archetype's skill and triggers it. The skill is then no longer ready, which drops the
/// plan.
class GoapUseSkill : public GoapUse {
public:
    /// Those of UseTarget that a skill can have.
    enum class TargetType {
        NONE,
        PLAYER,
        PLAYER_AROUND_FRIEND,
        PLAYER_AROUND_TREE,
        TREE_TO_PAINT,
        PLAYER_AROUND_FRIEND_BUCKET,
        ENEMY_WITH_BUCKET,
        TIC_TAC_TOW_WINNING_TREE,
    };

    static void Describe(Schema<GoapUseSkill>& schema);

    GoapUseSkill();

    void StartAction() override;
    void UpdateAction() override;
    bool IsValid() const override;

    TargetType m_targetType = TargetType::PLAYER;
    /// The planner counts on the skill to paint even where only buckets do.
    bool m_hasBucket = false;

private:
    void OnFirstFrame() override;
    UseTarget Kind() const override;
    bool Paints() const override;

    bool m_skillUsed = false;
};

}  // namespace smudgery
