/*
 * Holds the owner's shield up between Execute and Finish, with a bubble as its optional picture.
 */
#include "characters/skills/SkillShield.h"

#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {

static const Registration<SkillShield> registration;

void SkillShield::Describe(Schema<SkillShield>& schema) {
    schema.Base<Skill>().Field("m_bubble", &SkillShield::m_bubble);
}

void SkillShield::Execute(float, float) {
    m_player->SetShieldEnable(true);
    // The protection is already on here; a skill without a bubble merely shows nothing.
    if (!m_bubble) return;
    OwnerColors().Tint(*m_bubble);
    m_bubble->SetActive(true);
}

void SkillShield::Finish() {
    m_player->SetShieldEnable(false);
    if (m_bubble) m_bubble->SetActive(false);
}

}  // namespace smudgery
