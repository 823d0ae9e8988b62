/*
 * Gives a goal its tunable fields and its rest period, kept as one end time that
 * GetTimeToFinishCooldown compares with the clock.
 */
#include "bots/goals/GoapGoal.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace smudgery {

void GoapGoal::Describe(Schema<GoapGoal>& schema) {
    schema.Field("m_priority", &GoapGoal::m_priority)
        .Field("m_checkCooldown", &GoapGoal::m_checkCooldown)
        .Field("m_minCooldown", &GoapGoal::m_minCooldown)
        .Field("m_maxCooldown", &GoapGoal::m_maxCooldown)
        .Field("m_checkMaxTime", &GoapGoal::m_checkMaxTime)
        .Field("m_maxAllowedTime", &GoapGoal::m_maxAllowedTime);
}

// With the defaults, a start at 100 s that draws 7 ends at 107 s; the time left is negative after
// that.
void GoapGoal::StartCooldown() { m_cooldownTime = Time::Real() + Random::Range(m_minCooldown, m_maxCooldown); }

float GoapGoal::GetTimeToFinishCooldown() const { return m_cooldownTime - Time::Real(); }

}  // namespace smudgery
