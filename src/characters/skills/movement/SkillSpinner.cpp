/*
 * Adds a speed factor and a visible whirl to the ramming skill. Execute raises the owner's spin
 * flag, OnFrame turns the pivot while it is up, and Finish clears both.
 */
#include "characters/skills/movement/SkillSpinner.h"

#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "profile/colors/Colorize.h"

namespace smudgery {

static const Registration<SkillSpinner> registration;

void SkillSpinner::Describe(Schema<SkillSpinner>& schema) {
    schema.Base<RammingSkill>()
        .Field("m_speed", &SkillSpinner::m_speed)
        .Field("m_rotation", &SkillSpinner::m_rotation)
        .Field("m_particlePlaceholder", &SkillSpinner::m_effect);
}

void SkillSpinner::OnFrame() {
    RammingSkill::OnFrame();
    // The step isn't scaled by time: at 20 degrees a frame, a full turn takes 18 frames.
    if (m_player->m_spinEnabled) m_player->m_spinPivot->Rotate(m_rotation);
}

void SkillSpinner::Execute(float z, float x) {
    RammingSkill::Execute(z, x);
    m_player->m_spinEnabled = true;
    m_player->AddSpeedUp(m_speed);
}

void SkillSpinner::Finish() {
    RammingSkill::Finish();
    m_player->m_spinEnabled = false;
    // Without this the owner would stay turned by whatever angle the last frame left.
    m_player->m_spinPivot->SetLocalRotation({});
    m_player->RemoveSpeedUp(m_speed);
}

}  // namespace smudgery
