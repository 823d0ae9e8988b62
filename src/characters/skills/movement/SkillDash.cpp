/*
 * Adds a fixed speed to the ramming skill for as long as it runs, and sets the owner's dash fields
 * back afterwards.
 */
#include "characters/skills/movement/SkillDash.h"

#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "profile/colors/Colorize.h"

namespace smudgery {

static const Registration<SkillDash> registration;

void SkillDash::Describe(Schema<SkillDash>& schema) {
    schema.Base<RammingSkill>()
        .Field("m_meters", &SkillDash::m_meters)
        .Field("m_seconds", &SkillDash::m_seconds)
        .Field("m_dashEffect", &SkillDash::m_effect);
}

void SkillDash::Execute(float z, float x) {
    RammingSkill::Execute(z, x);
    // With the default 1 unit in 0.1 s the speed is 10; `m_seconds` must not be 0.
    m_player->m_dashSpeed = m_meters / m_seconds;
    m_player->m_dashEnabled = true;
}

void SkillDash::Finish() {
    RammingSkill::Finish();
    m_player->m_dashSpeed = 1;
    m_player->m_dashEnabled = false;
}

}  // namespace smudgery
