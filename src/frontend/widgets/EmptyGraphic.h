#pragma once

#include "engine/ui/Graphic.h"

namespace smudgery {

/// Draws nothing, but takes the touches on its rectangle.
class EmptyGraphic : public Graphic {
public:
    static void Describe(Schema<EmptyGraphic>& schema);
};

}  // namespace smudgery
