#include "bots/actions/GoapUseSkill.h"

#include "bots/GoapAgent.h"
#include "characters/Player.h"
#include "characters/skills/Skill.h"
#include "engine/assets/Schema.h"
#include "engine/core/Enum.h"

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
    if (m_targetType == TargetType::ENEMY_WITH_BUCKET) m_effects.SetValue(PLAYER_STUNNED, true);
}

UseTarget GoapUseSkill::Kind() const { return ParseEnum<UseTarget>(EnumName(m_targetType)).value(); }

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
    AimAlongTarget();
}

bool GoapUseSkill::IsValid() const {
    if (!m_player->skill() || !m_player->skill()->CanActivate()) return false;
    return m_targetType == TargetType::TIC_TAC_TOW_WINNING_TREE ? static_cast<bool>(m_target) : IsTargetStillWanted();
}

}  // namespace smudgery
