/*
 * Gives the skills built on it their common start and end: a wider brush, the push on contact, a
 * pose and an effect. Execute turns these on and Finish takes them back, so a subclass that
 * overrides either must call this version too.
 */
#include "characters/skills/movement/RammingSkill.h"

#include "characters/Player.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/particles/ParticleSystem.h"
#include "profile/colors/Colorize.h"

namespace smudgery {

void RammingSkill::Describe(Schema<RammingSkill>& schema) {
    schema.Base<Skill>()
        .Field("m_pushForce", &RammingSkill::m_pushForce)
        .Field("m_pushArea", &RammingSkill::m_pushArea);
}

void RammingSkill::OnFirstFrame() {
    // The base call records the cooldown before any boost and must stay.
    Skill::OnFirstFrame();
    if (m_effect) m_effect->SetColors(OwnerColors());
}

void RammingSkill::Execute(float, float) {
    m_player->SetSkillPaintAreaScale(static_cast<float>(m_paintArea), true);
    m_player->EnablePush(m_pushArea, m_stunSeconds, m_pushForce, false);
    m_player->SetAnimatorBool(m_pose, true);
    ShowEffect(true);
}

void RammingSkill::Finish() {
    m_player->RestoreWalkPaintArea();
    m_player->DisablePush();
    m_player->SetAnimatorBool(m_pose, false);
    ShowEffect(false);
}

void RammingSkill::ShowEffect(bool show) {
    // Both the effect and its particle object may be missing; the skill then works without a
    // picture.
    const Ref<SceneObject> effect = m_effect ? m_effect->particle() : nullptr;
    if (!effect) return;
    // Hiding never deactivates the object, so that an animator can still act on "Finished".
    if (show) effect->SetActive(true);
    if (const Ref<Animator> rig = effect->Get<Animator>()) {
        rig->SetTrigger(show ? "Restart" : "Finished");
    } else if (const Ref<ParticleSystem> particles = effect->Get<ParticleSystem>()) {
        show ? particles->Play() : particles->Stop();
    }
}

}  // namespace smudgery
