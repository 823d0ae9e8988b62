/*
 * Works out a rectangle from anchors, insets, size, pivot and position, and keeps the object's
 * local position in step with it both ways. The link is m_placedAt: while it equals the local
 * position, the authored position rules and Place moves the object; once they differ, the object
 * was moved from outside and its spot becomes the position. Getters calculate afresh from the
 * parent's rectangle and allow for such a move, so they don't depend on Place having run. Setters
 * write the upright value where that is the one in force, then place.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/Schema.h"
#include "engine/ui/Orientation.h"

namespace smudgery {
namespace {

const Registration<RectTransform> registration;

/// Rounding alone moves nothing.
constexpr float kPlaceTolerance = 1e-3f;

constexpr std::pair<std::string_view, Anchors> kAnchorPresets[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
};

Anchors PresetNamed(const DataNode& node) {
    std::string known;
    for (const auto& [name, anchors] : kAnchorPresets) {
        if (name == node.Text()) return anchors;
        // Collects the names passed so far, so that a failed search can list all the presets.
        known.append(known.empty() ? "" : ", ").append(name);
    }
    node.Fail("unknown anchor '" + node.Text() + "'; the presets are " + known);
}

void PlaceBelow(const SceneObject& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (auto* rect = object.Child(i).Find<RectTransform>()) rect->Place();
        // Goes on even below a child without a rectangle, since such a child passes its parent's
        // on to those beneath it.
        PlaceBelow(object.Child(i));
    }
}

template <class Transform>
Rect BoxAround(const Rect& rect, const Transform& transform) {
    Vec2 min = transform(rect.Min());
    Vec2 max = min;
    // All four corners count, because after a rotation any of them can be outermost: a square of
    // side 2 turned by 45 degrees needs a box about 2.83 wide.
    for (const Vec2& corner : {rect.Max(), Vec2(rect.x, rect.Max().y), Vec2(rect.Max().x, rect.y)}) {
        const Vec2 point = transform(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

}  // namespace

void Read(const DataNode& node, Anchors& anchors, const ReadContext& context) {
    if (node.IsScalar()) {
        anchors = PresetNamed(node);
    } else if (node.Items().size() == 2) {
        // Both anchors become the same point, so nothing stretches.
        anchors.min = anchors.max = ReadAs<Vec2>(node, context);
    } else {
        const auto corners = ReadAs<Vec4>(node, context);
        anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
}

void Read(const DataNode& node, Insets& insets, const ReadContext& context) {
    if (node.IsList() && node.Items().size() == 2) {
        const auto both = ReadAs<Vec2>(node, context);
        // The pair [8, 4] means 8 at the left and right, and 4 at the top and bottom.
        insets = {both.x, both.y, both.x, both.y};
    } else {
        const auto each = ReadAs<Vec4>(node, context);
        insets = {each.x, each.y, each.z, each.w};
    }
}

void RectTransform::Describe(Schema<RectTransform>& schema) {
    schema.Field("anchor", &RectTransform::m_anchors).Field("pivot", &RectTransform::m_pivot);
    schema.Field("position", &RectTransform::m_position).Field("size", &RectTransform::m_size);
    schema.Field("inset", &RectTransform::m_inset).Field("upright", &RectTransform::m_upright);
    // Not for authors: these let the copy of a live object carry on where the original was.
    schema.Field("placedAt", &RectTransform::m_placedAt).Field("placedScale", &RectTransform::m_placedScale);
}

void RectTransform::Upright::Describe(Schema<Upright>& schema) {
    schema.Field("anchor", &Upright::anchors).Field("pivot", &Upright::pivot).Field("position", &Upright::position);
    schema.Field("size", &Upright::size).Field("inset", &Upright::inset).Field("scale", &Upright::scale);
}

Anchors RectTransform::anchors() const { return Oriented(m_anchors, m_upright.anchors); }

Vec2 RectTransform::pivot() const {
    if (m_upright.pivot && Screen::IsPortrait()) return *m_upright.pivot;
    if (m_pivot) return *m_pivot;
    const Anchors at = anchors();
    // Without a pivot of its own the rectangle takes that of its anchor, so one anchored at the
    // top right has its upper right corner there and lies inside the parent. A stretched axis uses
    // the middle.
    return {at.Stretches(0) ? 0.5f : at.min.x, at.Stretches(1) ? 0.5f : at.min.y};
}

// CurrentPosition leaves the insets out because Origin already holds their shift. Callers count
// from the bare anchors, so it is added here and taken off again in SetAnchoredPosition.
Vec2 RectTransform::anchoredPosition() const { return CurrentPosition(Origin(ParentRect())) + InsetShift(); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Oriented(m_position, m_upright.position) = position - InsetShift();
    // Marks the object's present spot as placed. Otherwise Place would see an earlier move by hand
    // as the newer wish and overwrite the position just set.
    m_placedAt = Object().LocalPosition();
    Place();
}

Vec2 RectTransform::size() const {
    const Anchors at = anchors();
    const Vec2 fixed = Oriented(m_size, m_upright.size);
    if (at.min == at.max) return fixed;
    const Insets& inset = Oriented(m_inset, m_upright.inset);
    // In a parent 300 wide, anchors at 0 and 1 with insets of 10 and 20 leave 270.
    const Vec2 stretched = ParentRect().Size() * (at.max - at.min) - inset.Low() - inset.High();
    return {at.Stretches(0) ? stretched.x : fixed.x, at.Stretches(1) ? stretched.y : fixed.y};
}

void RectTransform::SetSize(Vec2 wanted) {
    const Vec2 growth = wanted - size();
    if (growth == Vec2(0)) return;
    const Anchors at = anchors();
    // The pivot splits the growth: 10 more at a pivot of 0.25 adds 2.5 at the low side and 7.5 at
    // the high side. Insets that give way in this ratio leave InsetShift unchanged, so the pivot
    // stays put.
    const Vec2 lowGrowth = growth * pivot();
    Insets& inset = Oriented(m_inset, m_upright.inset);
    Vec2& fixed = Oriented(m_size, m_upright.size);
    if (at.Stretches(0)) {
        inset.left -= lowGrowth.x;
        inset.right -= growth.x - lowGrowth.x;
    } else {
        fixed.x = wanted.x;
    }
    if (at.Stretches(1)) {
        inset.bottom -= lowGrowth.y;
        inset.top -= growth.y - lowGrowth.y;
    } else {
        fixed.y = wanted.y;
    }
    PlaceSubtree();
}

Vec2 RectTransform::offsetMax() const {
    const Anchors at = anchors();
    // Negative where the rectangle is smaller than the span of its anchors: insets of 10 on both
    // sides in a width of 100 give 80 - 100 = -20, and with a central pivot an offset of -10.
    const Vec2 beyondAnchors = size() - ParentRect().Size() * (at.max - at.min);
    return anchoredPosition() + beyondAnchors * (Vec2(1) - pivot());
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    // Taken before either setter runs, because both change offsetMax.
    const Vec2 growth = offset - offsetMax();
    // Shifts the pivot by its share of the growth. With 10 more and a pivot of 0.5 it moves by 5,
    // and SetSize then adds 5 on each side, so the low corner ends where it began.
    SetAnchoredPosition(anchoredPosition() + growth * pivot());
    SetSize(size() + growth);
}

Rect RectTransform::rect() const {
    const Vec2 extent = size();
    // The pivot is the zero point: 40 x 20 with a pivot of (0.5, 1) starts at (-20, -20).
    const Vec2 corner = -extent * pivot();
    return {corner.x, corner.y, extent.x, extent.y};
}

Rect RectTransform::ScreenRect() const { return ToScreen(Object(), rect()); }

Rect RectTransform::ToScreen(const SceneObject& object, const Rect& area) {
    return BoxAround(area, [&](Vec2 point) { return Vec2(object.TransformPoint(Vec3(point, 0))); });
}

Rect RectTransform::RectIn(const SceneObject& space) const {
    // Going up the hierarchy needs no inverse, so it works while an ancestor is scaled to nothing.
    const bool isBelow = Object().IsWithin(space);
    return BoxAround(rect(), [&](Vec2 corner) {
        Vec3 point(corner, 0);
        if (!isBelow) return Vec2(space.InverseTransformPoint(Object().TransformPoint(point)));
        // Each step takes the point from an object's space into its parent's. The walk ends at
        // `space`, which IsWithin has shown to lie on the way up.
        for (const SceneObject* step = &Object(); step != &space; step = step->Parent().Get()) {
            point = step->LocalPosition() + step->LocalRotation() * (step->LocalScale() * point);
        }
        return Vec2(point);
    });
}

Rect RectTransform::RectOf(const SceneObject& object) {
    const Ref<RectTransform> nearest = object.GetInParents<RectTransform>();
    return nearest ? nearest->rect() : Rect{};
}

void RectTransform::Place() {
    SceneObject& object = Object();
    const Vec2 origin = Origin(ParentRect());
    if (Vec2(object.LocalPosition()) != m_placedAt) {
        // The object was moved by hand, and stays exactly where it was put.
        Oriented(m_position, m_upright.position) = CurrentPosition(origin);
        // Updated only now, because CurrentPosition compares with the old value to detect the
        // move.
        m_placedAt = object.LocalPosition();
    } else if (const Vec2 place = origin + CurrentPosition(origin); Distance(place, m_placedAt) > kPlaceTolerance) {
        m_placedAt = place;
        object.SetLocalPosition(Vec3(place, object.LocalPosition().z));
    }

    // A missing scale compares as not greater than zero, so it falls back to 1 just as zero or
    // less does. That keeps m_placedScale above zero for the division below.
    const float scale = m_upright.scale > 0.0f && Screen::IsPortrait() ? *m_upright.scale : 1;
    // Only the ratio is applied, so a scale that the object has for other reasons survives: with
    // an upright scale of 1.5, its 2 becomes 3 and later 2 again.
    if (scale != m_placedScale) object.SetLocalScale(object.LocalScale() * (scale / m_placedScale));
    m_placedScale = scale;
}

void RectTransform::PlaceSubtree() {
    Place();
    PlaceBelow(Object());
}

Rect RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    return parent ? RectOf(*parent) : Rect{};
}

Vec2 RectTransform::Origin(const Rect& parent) const {
    const Anchors at = anchors();
    // In the parent's space, whose zero is the parent's own pivot. A parent 200 wide with a
    // central pivot starts at -100, so an anchor at 1 lies at 100.
    return parent.Min() + parent.Size() * (at.min + (at.max - at.min) * pivot()) + InsetShift();
}

Vec2 RectTransform::InsetShift() const {
    const Insets& inset = Oriented(m_inset, m_upright.inset);
    const Vec2 share = pivot();
    // How far the insets push the pivot. Left 10 and right 30 at a pivot of 0.5 give 5 - 15 = -10:
    // in a width of 100 the rectangle runs from 10 to 70, with its middle at 40 instead of 50.
    return inset.Low() * (Vec2(1) - share) - inset.High() * share;
}

Vec2 RectTransform::CurrentPosition(Vec2 origin) const {
    const Vec2 local = Object().LocalPosition();
    // After a move from outside, this is the position that would have led Place to the same spot.
    return local == m_placedAt ? Oriented(m_position, m_upright.position) : local - origin;
}

}  // namespace smudgery
