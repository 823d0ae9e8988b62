#pragma once

#include "engine/math/Math.h"

namespace smudgery {

/// A finger, or the mouse while its button is down. All in screen pixels.
struct Pointer {
    Vec2 position;
    Vec2 start;
    /// Since the last call.
    Vec2 delta;
};

/// For a component that hears of drags which begin on its object or below it. Every such component hears of them.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// Whether a drag moves something here, and so cancels the press of the button on which it began.
    virtual bool TakesDrag() const { return false; }
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
    virtual void OnWheel(float /*notches*/) {}
};

}  // namespace smudgery
