/*
 * Moves a scroll view along one axis until a target is centred or visible. Both functions measure
 * the target and the view in the scroll view's local space, turn the distance into a share of the
 * hidden length and subtract that from the normalized position, clamped to 0..1. A share of zero
 * leaves the position untouched.
 */
#include "foundation/UIExtensions.h"

#include "engine/ui/controls/ScrollView.h"

namespace smudgery::UIExtensions {
namespace {

float Along(Axis axis, Vec2 vector) { return axis == Axis::Vertical ? vector.y : vector.x; }

}  // namespace

void ScrollToCenter(ScrollView& scrollRect, const RectTransform& target, Axis axis) {
    const Vec2 offset = scrollRect.ViewRect().Center() - TransformBoundsTo(target, scrollRect.Object()).Center();
    const float share = NormalizeScrollDistance(scrollRect, axis, Along(axis, offset));
    if (share != 0) scrollRect.SetNormalizedPosition(axis, Clamp01(scrollRect.normalizedPosition(axis) - share));
}

void ScrollIntoView(ScrollView& scrollRect, const RectTransform& target, Axis axis, float margin) {
    const Rect view = scrollRect.ViewRect();
    const Rect bounds = TransformBoundsTo(target, scrollRect.Object());
    const float low = Along(axis, bounds.Min() - view.Min()) - margin;
    const float high = Along(axis, bounds.Max() - view.Max()) + margin;
    // Past both ends it can't be whole: its start is the more telling part.
    const float offset = low < 0 ? -low : high > 0 ? -high : 0;
    const float share = NormalizeScrollDistance(scrollRect, axis, offset);
    if (share != 0) scrollRect.SetNormalizedPosition(axis, Clamp01(scrollRect.normalizedPosition(axis) - share));
}

float NormalizeScrollDistance(const ScrollView& scrollRect, Axis axis, float distance) {
    // Content of 500 in a view of 300 hides 200, so a distance of 40 becomes a share of 0.2. The
    // check also keeps the division from meeting zero.
    const float hidden = Along(axis, scrollRect.ContentRect().Size() - scrollRect.ViewRect().Size());
    return hidden > 0 ? distance / hidden : 0;
}

}  // namespace smudgery::UIExtensions
