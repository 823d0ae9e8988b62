#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/Pointer.h"

namespace smudgery {

/// Tells its subscribers when a drag begins on its element.
class DragDetect : public Component, public DragHandler {
public:
    void OnBeginDrag(const Pointer&) override;

    Signal<> onBeginDragEvent;
};

}  // namespace smudgery
