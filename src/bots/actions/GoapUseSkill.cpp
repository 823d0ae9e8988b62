/*
 * Triggers the character's skill and then waits for it to finish. UpdateAction has three phases:
 * the approach, the frame that sets m_useSkill on the input controller, and the frames after it,
 * which m_skillUsed tells apart. The target comes from GoapUse, by way of Kind().
 */
#include "bots/actions/GoapUseSkill.h"

#include "bots/GoapAgent.h"
#include "characters/Player.h"
#include "characters/skills/Skill.h"
#include "engine/assets/Schema.h"

namespace smudgery {

using namespace GoapConstants;

static const Registration<GoapUseSkill> registration;

void GoapUseSkill::Describe(Schema<GoapUseSkill>& schema) {
    schema.Base<GoapUse>()
        .Field("m_targetType", &GoapUseSkill::m_targetType)
        .Field("m_hasBucket", &GoapUseSkill::m_hasBucket);
}

GoapUseSkill::GoapUseSkill() {
    m_preconditions.SetValue(SKILL_READY, true);
    m_effects.SetValue(SKILL_READY, false);
}

void GoapUseSkill::OnFirstFrame() {
    GoapUse::OnFirstFrame();
    // For this kind the base promises a loose bucket; the skill counts as stunning the carrier as
    // well.
    if (m_targetType == TargetType::ENEMY_WITH_BUCKET) m_effects.SetValue(PLAYER_STUNNED, true);
}

UseTarget GoapUseSkill::Kind() const {
    // The two enums number their members differently, so a cast would go wrong:
    // PLAYER_AROUND_FRIEND is 2 here, and 2 is TREE in UseTarget.
    switch (m_targetType) {
        case TargetType::NONE: return UseTarget::NONE;
        case TargetType::PLAYER: return UseTarget::PLAYER;
        case TargetType::PLAYER_AROUND_FRIEND: return UseTarget::PLAYER_AROUND_FRIEND;
        case TargetType::PLAYER_AROUND_TREE: return UseTarget::PLAYER_AROUND_TREE;
        case TargetType::TREE_TO_PAINT: return UseTarget::TREE_TO_PAINT;
        case TargetType::PLAYER_AROUND_FRIEND_BUCKET: return UseTarget::PLAYER_AROUND_FRIEND_BUCKET;
        case TargetType::ENEMY_WITH_BUCKET: return UseTarget::ENEMY_WITH_BUCKET;
        case TargetType::TIC_TAC_TOW_WINNING_TREE: return UseTarget::TIC_TAC_TOW_WINNING_TREE;
    }
    return UseTarget::NONE;
}

bool GoapUseSkill::Paints() const {
    return m_hasBucket || m_targetType == TargetType::TIC_TAC_TOW_WINNING_TREE || GoapUse::Paints();
}

void GoapUseSkill::StartAction() {
    m_skillUsed = false;
    if (m_player->skill()) m_rangeDistance = m_player->skill()->GetAIRange();
    GoapAction::StartAction();
}

void GoapUseSkill::UpdateAction() {
    GoapAction::UpdateAction();
    if (m_skillUsed) {
        m_done = m_player->skill()->HasFinished();
    } else if (IsReadyToUse()) {
        m_skillUsed = m_inputController->m_useSkill = true;
    } else {
        return;
    }
    // Reached on the trigger frame and on those after it, so the aim follows a moving target while
    // the skill runs.
    AimAlongTarget();
}

bool GoapUseSkill::IsValid() const {
    if (!m_player->skill() || !m_player->skill()->CanActivate()) return false;
    // For the winning tree a target is enough; who owns its area is not checked again.
    return m_targetType == TargetType::TIC_TAC_TOW_WINNING_TREE ? static_cast<bool>(m_target) : IsTargetStillWanted();
}

}  // namespace smudgery
