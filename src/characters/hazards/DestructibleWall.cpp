/*
 * Counts down the time that OnEnable loads from m_duration, and destroys the object in the first
 * frame that finds it used up; a later change to m_duration counts from the next enable.
 */
#include "characters/hazards/DestructibleWall.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"

namespace smudgery {

static const Registration<DestructibleWall> registration;

void DestructibleWall::Describe(Schema<DestructibleWall>& schema) {
    schema.Field("m_duration", &DestructibleWall::m_duration);
}

void DestructibleWall::OnFrame() {
    m_timer -= Time::Delta();
    if (m_timer <= 0) Object().Destroy();
}

}  // namespace smudgery
