/*
 * Counts timers down by the frame time to deactivate objects or stop their particles; enabling
 * refills a timer, so a reused object gets its full time again.
 */
#include "foundation/TimedDisablers.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace smudgery {

static const Registration<DisableInSeconds, DisableParticleInSeconds, DestroyIn> registration;

void DisableInSeconds::Describe(Schema<DisableInSeconds>& schema) {
    schema.Field("m_timeToDisable", &DisableInSeconds::m_timeToDisable);
}

void DisableInSeconds::OnLateFrame() {
    m_timer -= Time::Delta();
    if (m_timer <= 0) Object().SetActive(false);
}

void DisableParticleInSeconds::Describe(Schema<DisableParticleInSeconds>& schema) {
    schema.Field("m_duration", &DisableParticleInSeconds::m_duration);
}

void DisableParticleInSeconds::OnCreate() { m_particle = Get<ParticleSystem>(); }

// Works in two phases: the timer runs only while the system plays, and after the stop the object
// stays active until the remaining particles are gone.
void DisableParticleInSeconds::OnLateFrame() {
    if (m_particle->IsPlaying()) {
        m_timer -= Time::Delta();
        if (m_timer <= 0) m_particle->Stop();
    } else if (!m_particle->IsEmittingOrVisible()) {
        Object().SetActive(false);
    }
}

void DestroyIn::Describe(Schema<DestroyIn>& schema) { schema.Field("timeToDestroy", &DestroyIn::timeToDestroy); }

}  // namespace smudgery
