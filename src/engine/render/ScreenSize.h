#pragma once

#include <string_view>

#include "engine/math/Math.h"

namespace smudgery {

/// Reads "1280x720". Throws std::invalid_argument for anything else, and for a size that no screen has.
Vec2i ParseScreenSize(std::string_view text);

}  // namespace smudgery
