/*
 * Adds a speed factor to the ramming skill while it runs.
 */
#include "characters/skills/movement/SkillSpeedUp.h"

#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "profile/colors/Colorize.h"

namespace smudgery {

static const Registration<SkillSpeedUp> registration;

void SkillSpeedUp::Describe(Schema<SkillSpeedUp>& schema) {
    schema.Base<RammingSkill>()
        .Field("m_speed", &SkillSpeedUp::m_speed)
        .Field("m_speedUpEffect", &SkillSpeedUp::m_effect);
}

// The running reach grows with the factor: 5 units at 1.2 become 6.
float SkillSpeedUp::GetAIRange() const { return RunningReach() * m_speed; }

void SkillSpeedUp::Execute(float z, float x) {
    RammingSkill::Execute(z, x);
    m_player->AddSpeedUp(m_speed);
}

void SkillSpeedUp::Finish() {
    RammingSkill::Finish();
    // Takes back the factor that Execute added, so `m_speed` must not change in between.
    m_player->RemoveSpeedUp(m_speed);
}

}  // namespace smudgery
