#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace smudgery {

/// For counters that come from a file, where they may have any value.
constexpr int SaturatingAdd(int counter, int amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{counter} + amount, Limits::min(), Limits::max()));
}

}  // namespace smudgery
