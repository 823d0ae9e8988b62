#pragma once

#include "engine/render/Screen.h"

namespace smudgery {

/// The value that counts now: the optional `upright` one, where it is given and the screen is taller than wide.
template <class T, class Optional>
T& Oriented(T& usual, Optional& upright) {
    return upright && Screen::IsPortrait() ? *upright : usual;
}

}  // namespace smudgery
