/*
 * Turns its object in each frame by speed times the frame's length, so the rate doesn't depend on
 * the frame rate.
 */
#include "frontend/widgets/Rotator.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"

namespace smudgery {

static const Registration<Rotator> registration;

void Rotator::Describe(Schema<Rotator>& schema) {
    schema.Field("m_space", &Rotator::m_space).Field("m_axis", &Rotator::m_axis).Field("speed", &Rotator::speed);
}

void Rotator::OnFrame() {
    // The comparisons become 1 for the chosen axis and 0 for the others.
    const Vec3 axis(m_axis == Axis::X, m_axis == Axis::Y, m_axis == Axis::Z);
    const Vec3 turn = axis * (speed * Time::Delta());
    if (m_space == Space::Self) {
        Object().Rotate(turn);
    } else {
        Object().SetRotation(Euler(turn) * Object().Rotation());
    }
}

}  // namespace smudgery
