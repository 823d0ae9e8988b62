#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace smudgery {

/// For each pixel of an anti-aliased shape, given row by row as coverage in [0, 1], how many pixels it lies inside the
/// shape's edge; negative outside.
std::vector<float> SignedDistances(std::span<const float> coverage, Vec2i size);

}  // namespace smudgery
