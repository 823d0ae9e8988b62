#pragma once

#include <array>

#include "engine/physics/Collider.h"

namespace smudgery {

/// Two colliders that touch or overlap in one physics step.
struct Touch {
    struct Side {
        Ref<Collider> collider;
        Ref<RigidBody> body;
        uint64_t ticket = 0;
    };
    static constexpr size_t kMaxPoints = 4;

    /// The first always has a body.
    std::array<Side, 2> sides;
    bool isTrigger = false;
    /// On the second collider, the deepest first. Their distances are those to the first.
    std::array<Solid::Surface, kMaxPoints> points;
    size_t pointCount = 0;

    /// Tells this pair from all others, and puts pairs into an order that is the same in every run.
    auto Key() const {
        const auto [low, high] = std::minmax(sides[0].ticket, sides[1].ticket);
        return std::array<uint64_t, 3>{low, high, isTrigger};
    }
};

}  // namespace smudgery
