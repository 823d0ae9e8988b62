#pragma once

#include "engine/math/Math.h"
#include "match/GameConstants.h"

namespace smudgery {

/// A push of that force on what stands at `target`. It comes from a point below `origin`, so that it lifts.
inline Vec3 Push(const Vec3& origin, const Vec3& target, float force) {
    return Normalized(target - (origin - kUp * GameConstants::PUSH_UP_MODIFIER)) * force;
}

}  // namespace smudgery
