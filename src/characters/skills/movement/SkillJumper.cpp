/*
 * Drives a jump through its phases, one method per frame: Rise and Hover wait for a timer, Descend
 * waits for the ground, and Slam paints, strikes and ends the skill. Execute starts the sequence
 * with an upward force, and the end of the hover adds a downward one. The phases share one timer,
 * which each timed phase finds already set by the step before it.
 */
#include "characters/skills/movement/SkillJumper.h"

#include "arena/GrassBrushes.h"
#include "arena/GrassManager.h"
#include "characters/Player.h"
#include "characters/projectiles/TeamEffects.h"
#include "characters/skills/thrown/SkillBucket.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "match/GameManager.h"

namespace smudgery {

static const Registration<SkillJumper> registration;

void SkillJumper::Describe(Schema<SkillJumper>& schema) {
    schema.Base<Skill>()
        .Field("m_jumpHeight", &SkillJumper::m_jumpHeight)
        .Field("m_jumpUpDuration", &SkillJumper::m_jumpUpDuration)
        .Field("m_jumpFlyDuration", &SkillJumper::m_jumpFlyDuration)
        .Field("m_jumpDownDuration", &SkillJumper::m_jumpDownDuration)
        .Field("m_pushForce", &SkillJumper::m_pushForce)
        .Field("m_pushEffectId", &SkillJumper::m_pushEffectId);
}

float SkillJumper::GetAIRange() const { return RunningReach(); }

void SkillJumper::Execute(float, float) {
    const float up = m_jumpTimer = m_jumpUpDuration;
    // Derived from the phases at every use, so a loaded duration is overwritten; the defaults give
    // 1 + 1 + 0.5 = 2.5 s.
    m_duration = up + m_jumpFlyDuration + m_jumpDownDuration;
    // The second term makes up for what the force loses on the way.
    const float force = 2 * m_jumpHeight / (up * up) + m_jumpHeight * m_player->externalForceDecay * up / 3;
    m_player->AddExternalForce(kUp * force);
    m_jumperState = JUMPER_STATE::JUMPING;
    m_player->m_jumpingEnabled = true;
    m_player->SetAnimatorBool("Jump", true);
}

void SkillJumper::Finish() {
    // Hover and Descend clear these as well, but a jump cut short in the air may not have got that
    // far.
    m_player->m_jumpingEnabled = false;
    m_player->SetAnimatorBool("Jump", false);
}

void SkillJumper::OnFrame() {
    // While the jump runs the base clock is bypassed, so the skill ends through Slam and not when
    // `m_duration` is over.
    if (!isRunning()) return Skill::OnFrame();
    switch (m_jumperState) {
        case JUMPER_STATE::INIT: return;
        case JUMPER_STATE::JUMPING: return Rise();
        case JUMPER_STATE::FLY: return Hover();
        case JUMPER_STATE::DONW: return Descend();
        case JUMPER_STATE::PUSH: return Slam();
    }
}

void SkillJumper::Rise() {
    m_jumpTimer -= Time::Delta();
    if (m_jumpTimer > 0) return;
    m_jumperState = JUMPER_STATE::FLY;
    m_jumpTimer = m_jumpFlyDuration;
}

void SkillJumper::Hover() {
    m_jumpTimer -= Time::Delta();
    if (m_jumpTimer <= 0) {
        m_player->SetAnimatorBool("Jump", false);
        m_jumperState = JUMPER_STATE::DONW;
        // A shorter descent needs a much stronger push: height 3 in 0.5 s gives 2 * 3 / 0.25 = 24.
        // The descent time must not be 0.
        m_player->AddExternalForce(-kUp * (2 * m_jumpHeight / (m_jumpDownDuration * m_jumpDownDuration)));
    } else if (const float sinking = -m_player->m_rigidbody->Velocity().y; sinking > 0) {
        // Answers the present sinking speed with an equal push upwards, which holds the owner
        // aloft; a rising owner is left alone.
        m_player->AddExternalForce(kUp * sinking);
    }
}

void SkillJumper::Descend() {
    // Touching the ground only changes the phase; the slam follows on the next frame.
    if (m_player->grounded) m_jumperState = JUMPER_STATE::PUSH;
    m_player->m_jumpingEnabled = false;
}

void SkillJumper::Slam() {
    // An integer division, so a paint area of 5 gives a radius of 2 to both the painted disc and
    // the strikes.
    const auto radius = static_cast<float>(m_paintArea / 2);
    PlaySound("character_jumper_freeze_skill");
    PaintLanding(radius);
    for (const Ref<Player>& enemy : ExposedEnemiesWithin(radius)) Strike(*enemy, m_pushForce);
    ForceFinish();
    TeamEffects::PlayBlast(m_pushEffectId, m_player->TeamId(), m_player->GetPosition(),
                           static_cast<float>(m_paintArea) / 2);
}

void SkillJumper::PaintLanding(float radius) {
    const bool needsBucket = !GameManager::instance->GameModePaints();
    const Ref<SkillBucket> bucket = m_player->item().As<SkillBucket>();
    const Ref<GrassTilePainter> brush = m_player->grassPainter();
    // In a mode that doesn't paint by itself, the paint has to come from a carried bucket; without
    // one the landing still strikes but leaves no disc.
    if (!brush || (needsBucket && !bucket)) return;
    const int painted = GrassManager::instance->GrassExplosionCircle(m_player->GetPosition(), radius, brush->TeamId(),
                                                                     m_player->id(), true, false);
    // The bucket pays for the count that the explosion returned, so it can only be charged after
    // painting.
    if (needsBucket) bucket->ReduceRemainingPaint(static_cast<float>(painted));
}

}  // namespace smudgery
