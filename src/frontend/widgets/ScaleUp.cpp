/*
 * Holds two ways to grow an object in: ScaleUp stretches the height from OnFrame, while
 * ScaleUpOnEnable scales all axes from a routine.
 */
#include "frontend/widgets/ScaleUp.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"

namespace smudgery {

static const Registration<ScaleUp, ScaleUpOnEnable> registration;

void ScaleUp::Describe(Schema<ScaleUp>& schema) { schema.Field("m_duration", &ScaleUp::m_duration); }

void ScaleUp::OnFrame() {
    m_timer -= Time::Delta();
    // With a duration of 1 and 0.25 left the height is 0.75. Testing the timer first avoids
    // dividing by a duration of zero.
    Object().SetLocalScale({1, m_timer > 0 ? 1 - m_timer / m_duration : 1, 1});
    if (m_timer <= 0) SetEnabled(false);
}

void ScaleUpOnEnable::Describe(Schema<ScaleUpOnEnable>& schema) {
    schema.Field("m_duration", &ScaleUpOnEnable::m_duration).Field("m_overshoot", &ScaleUpOnEnable::m_overshoot);
}

void ScaleUpOnEnable::OnEnable() {
    m_timer = m_duration;
    m_coroutine = StartRoutine(ScaleUp());
}

Routine ScaleUpOnEnable::ScaleUp() {
    // The overshoot follows a sine past its crest, down to the point that counts as full size.
    constexpr float kEndAngle = kPi * 0.75f;
    while (m_timer > 0) {
        const float t = 1 - m_timer / m_duration;
        // With overshoot, t = 2/3 is the crest at 90 degrees, about 1.41 times full size; t = 1 is
        // 135 degrees and gives exactly 1.
        Object().SetLocalScale(Vec3(m_overshoot ? std::sin(t * kEndAngle) / std::sin(kEndAngle) : t));
        m_timer -= Time::Delta();
        co_await NextFrame{};
    }
    // The loop ends without drawing t = 1, so the full size is set here.
    Object().SetLocalScale(Vec3(1));
}

}  // namespace smudgery
