#pragma once

#include <span>

#include "engine/physics/Collider.h"

namespace smudgery {

struct ContactPoint {
    Vec3 position;
    /// Points toward the receiver: up, for something that stands on a floor.
    Vec3 normal;
};

/// Two solid colliders in touch, as one of them sees it. Valid during the call that receives it.
struct Contact {
    /// The receiver's collider.
    Collider& own;
    Collider& other;
    /// At least one, the deepest first; none when the contact ends.
    std::span<const ContactPoint> points;
};

}  // namespace smudgery
