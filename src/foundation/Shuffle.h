#pragma once

#include <iterator>
#include <utility>

#include "engine/math/Random.h"

namespace smudgery::ShufflerExtension {

/// Shuffles any indexable list in place, with the run's generator.
template <class List>
void Shuffle(List& list) {
    for (int n = static_cast<int>(std::size(list)); n > 1; --n) {
        using std::swap;
        swap(list[Random::Range(0, n)], list[n - 1]);
    }
}

}  // namespace smudgery::ShufflerExtension
