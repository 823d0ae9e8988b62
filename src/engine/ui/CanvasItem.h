#pragma once

#include <optional>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace smudgery {

class Canvas;
class Control;

/// An active object on a canvas, with all that it inherits from those above it. Good until the scene next changes.
struct CanvasItem {
    /// Appends the items of a canvas in drawing order. A canvas inside it is left to its own turn.
    static void Collect(Canvas& canvas, std::vector<CanvasItem>& items);
    /// The last of the items that takes a touch there.
    static Ref<SceneObject> TopmostAt(const std::vector<CanvasItem>& items, Vec2 screenPoint);

    Rect ScreenRect() const;
    /// Whether some of it lies inside the screen and its clip, with `margin` pixels to spare.
    bool IsInView(float margin = 0) const;
    bool TakesTouchAt(Vec2 screenPoint) const;

    SceneObject* object = nullptr;
    /// The object's own, when it is enabled.
    Control* control = nullptr;
    bool stopsTouches = false;
    bool clipsChildren = false;
    /// Whether it stands for a whole subtree of 3D renderers.
    bool isFigure = false;

    // These are handed down.
    /// In the object's own space.
    Rect area;
    /// In screen pixels.
    std::optional<Rect> clip;
    float alpha = 1;
    /// How far pressed controls push it down, in canvas units.
    float sink = 0;
    bool touchable = true;
    /// Whether it belongs to a control that is not interactable.
    bool greyed = false;
    bool isInFigure = false;
};

}  // namespace smudgery
