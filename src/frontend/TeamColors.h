#pragma once

#include "engine/math/Color.h"

namespace smudgery {

class Image;

/// The team's colour in the interface of the running match.
Color UiColorOf(int teamId);

/// Gives the two halves of a versus emblem the colours of the two teams.
void TintVersusEmblem(Image& emblem);

}  // namespace smudgery
