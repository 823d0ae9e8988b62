#pragma once

#include <cmath>

#include "engine/math/Math.h"

namespace smudgery {

/// `part` as a share of `whole`; 0 when there is no whole, so that no text ever shows something that is not a number.
constexpr float ShareOf(float part, float whole) { return whole > 0 ? part / whole : 0; }

/// Falls from 1 to 0 within each second of a countdown.
inline float CountdownPulse(float secondsLeft) { return std::sin((secondsLeft - std::trunc(secondsLeft)) * kPi / 2); }

/// Swings between 0 and 1.
inline float Wave(float radians) { return (std::sin(radians) + 1) / 2; }

}  // namespace smudgery
