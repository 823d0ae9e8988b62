#pragma once

#include <optional>

#include "engine/assets/DataNode.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace smudgery {

struct ReadContext;

enum class Axis { Horizontal, Vertical };

/// Two points of the parent's rectangle, as shares of its size. Along an axis where they differ, the child stretches.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    /// 0 is x and 1 is y.
    bool Stretches(int axis) const { return min[axis] != max[axis]; }
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
};

/// A preset such as `top-left` or `stretch`, [x, y], or [min x, min y, max x, max y].
void Read(const DataNode& node, Anchors& anchors, const ReadContext& context);
/// One number, [sides, top and bottom], or [left, top, right, bottom].
void Read(const DataNode& node, Insets& insets, const ReadContext& context);

/// Gives its object a rectangle inside that of its parent, in canvas units with y up. An object without one shares
/// its parent's.
///
/// The object's local position is the rectangle's pivot, and on a canvas world space is screen pixels. So moving the
/// object moves the rectangle, and `Object().SetPosition(screenPoint)` puts it at a point of the screen.
class RectTransform : public Component {
public:
    static void Describe(Schema<RectTransform>& schema);

    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The actual size, also of a stretched rectangle, of an inactive one and of a template's.
    virtual Vec2 size() const;
    /// Resizes about the pivot.
    void SetSize(Vec2 size);
    float width() const { return size().x; }
    float height() const { return size().y; }
    void SetWidth(float width) { SetSize({width, height()}); }
    void SetHeight(float height) { SetSize({width(), height}); }

    /// From the upper right anchor to the upper right corner. Setting it leaves the lower left corner where it is.
    Vec2 offsetMax() const;
    void SetOffsetMax(Vec2 offset);

    Anchors anchors() const;
    Vec2 pivot() const;

    /// In the object's own space, where the pivot is at zero.
    Rect rect() const;
    /// The upright box around the rectangle, in screen pixels.
    Rect ScreenRect() const;
    /// The same in the space of another object.
    Rect RectIn(const SceneObject& space) const;

    /// The rectangle that an object has or shares, in its own space; empty outside a canvas.
    static Rect RectOf(const SceneObject& object);
    /// The upright box on the screen around a rectangle of an object's space.
    static Rect ToScreen(const SceneObject& object, const Rect& area);

    /// Brings the object's transform in line with the rectangle. That happens by itself, except that after a change of
    /// parent it waits for the next draw or touch.
    virtual void Place();

protected:
    void OnCreate() override { Place(); }
    void OnEnable() override { Place(); }
    /// Places this rectangle and all below it.
    void PlaceSubtree();

private:
    /// What differs while the screen is taller than wide.
    struct Upright {
        static void Describe(Schema<Upright>& schema);

        std::optional<Anchors> anchors;
        std::optional<Vec2> pivot;
        std::optional<Vec2> position;
        std::optional<Vec2> size;
        std::optional<Insets> inset;
        std::optional<float> scale;
    };

    Rect ParentRect() const;
    /// Where the pivot lies in the parent's space while the authored position is zero.
    Vec2 Origin(const Rect& parent) const;
    Vec2 InsetShift() const;
    /// The authored position, or the one that follows from a move of the object itself.
    Vec2 CurrentPosition(Vec2 origin) const;

    Anchors m_anchors;
    std::optional<Vec2> m_pivot;
    Vec2 m_position;
    Vec2 m_size;
    Insets m_inset;
    Upright m_upright;

    /// The local position and the scale factor that Place last gave the object.
    Vec2 m_placedAt;
    float m_placedScale = 1;
};

}  // namespace smudgery
