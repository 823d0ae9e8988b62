#pragma once

#include <limits>
#include <optional>
#include <ranges>

namespace smudgery {

/// Of the elements that `accepts` takes, the first with the least `measure`, provided that it is below `limit`.
template <std::ranges::input_range Range, class Accepts, class Measure>
auto FindLeast(const Range& range, const Accepts& accepts, const Measure& measure,
               float limit = std::numeric_limits<float>::infinity()) {
    std::optional<std::ranges::range_value_t<Range>> least;
    for (const auto& element : range) {
        if (!accepts(element)) continue;
        const float value = measure(element);
        if (value >= limit) continue;
        limit = value;
        least = element;
    }
    return least;
}

}  // namespace smudgery
