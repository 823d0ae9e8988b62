#pragma once

#include "engine/ui/RectTransform.h"

namespace smudgery {

class ScrollView;

namespace UIExtensions {

/// Brings the target's centre as near to the view's as the content allows. Content that fits the view stays put.
void ScrollToCenter(ScrollView& scrollRect, const RectTransform& target, Axis axis);

/// Scrolls as little as brings the whole target into view, with that much room on either side.
void ScrollIntoView(ScrollView& scrollRect, const RectTransform& target, Axis axis, float margin = 0);

/// The box around `source` in the local space of `target`.
inline Rect TransformBoundsTo(const RectTransform& source, const SceneObject& target) { return source.RectIn(target); }

/// A distance in the view as a share of how far it can scroll; 0 when it can't.
float NormalizeScrollDistance(const ScrollView& scrollRect, Axis axis, float distance);

}  // namespace UIExtensions
}  // namespace smudgery
