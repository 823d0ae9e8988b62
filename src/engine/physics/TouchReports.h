#pragma once

#include <span>

#include "engine/physics/Touch.h"

namespace smudgery {

/// Tells the components which touches began, stayed and ended between two steps. Both lists are sorted by key. Ends
/// come last, so that whoever crosses from one floor to the next is never without one.
void ReportTouches(std::span<const Touch> before, std::span<const Touch> now);

}  // namespace smudgery
