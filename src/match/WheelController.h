#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// Spins a decorative part of a level.
class WheelController : public Component {
public:
    static void Describe(Schema<WheelController>& schema);

private:
    void OnFrame() override;

    /// Degrees a second about its own axes, at a speed of 1.
    Vec3 rotateDirection;
    float rotateSpeed = 0;
    bool isRotating = false;
};

}  // namespace smudgery
