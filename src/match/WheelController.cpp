/*
 * Turns its object a little in each frame while isRotating is set.
 */
#include "match/WheelController.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"

namespace smudgery {

static const Registration<WheelController> registration;

void WheelController::Describe(Schema<WheelController>& schema) {
    schema.Field("rotateDirection", &WheelController::rotateDirection)
        .Field("rotateSpeed", &WheelController::rotateSpeed)
        .Field("isRotating", &WheelController::isRotating);
}

void WheelController::OnFrame() {
    // Scaled by the frame time: 90 degrees at speed 2 turn it 3.6 degrees in a 0.02 s frame.
    if (isRotating) Object().Rotate(rotateDirection * (rotateSpeed * Time::Delta()));
}

}  // namespace smudgery
