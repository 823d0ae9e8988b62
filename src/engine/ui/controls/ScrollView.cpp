/*
 * Scrolls a content rectangle within a view. Drags, the wheel, glides and SetNormalizedPosition
 * all go through MoveContent, which stops at the content's ends and returns the distance really
 * moved. OnLateFrame turns the distance dragged in a frame into a smoothed speed, and once the
 * drag is over moves the content on at that speed until it is slow or blocked.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"

namespace smudgery {
namespace {

const Registration<ScrollView> registration;

/// After the layout groups, which size the content.
constexpr int kStepOrder = 1001;
/// A glide loses all but 1/e of its speed in so many seconds.
constexpr float kGlideTime = 0.35f;
/// The weight of the newest frame in the speed of a drag.
constexpr float kSpeedSmoothing = 0.6f;
// In canvas units, and canvas units a second.
constexpr float kWheelNotch = 140;
// Less excess than this counts as none: content 400.3 high in a view of 400 neither scrolls nor
// takes drags.
constexpr float kLeastOverflow = 0.5f;
// The decay alone would never bring the speed to zero.
constexpr float kRestSpeed = 10;
constexpr float kCatchSpeed = 300;

int IndexOf(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) { schema.Field("content", &ScrollView::m_content); }

Rect ScrollView::ViewRect() const { return RectTransform::RectOf(Object()); }

Rect ScrollView::ContentRect() const { return m_content ? m_content->RectIn(Object()) : Rect{}; }

Vec2 ScrollView::Overflow() const {
    const Vec2 excess = ContentRect().Size() - ViewRect().Size();
    return {excess.x > kLeastOverflow ? excess.x : 0, excess.y > kLeastOverflow ? excess.y : 0};
}

float ScrollView::normalizedPosition(Axis axis) const {
    const int index = IndexOf(axis);
    // With a view from 0 to 100 and content from -50 to 250, the overflow is 200 and 50 of it lies
    // below the view, which gives 0.25.
    return InverseLerp(0, Overflow()[index], ViewRect().Min()[index] - ContentRect().Min()[index]);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    // A NaN compares false with everything, so clamping need not stop it from reaching the
    // content's position.
    if (std::isnan(position)) return;
    const int index = IndexOf(axis);
    Vec2 offset;
    // With the view at 0 to 100 and the content at -50 to 250, a position of 0.75 gives 50 - 150 =
    // -100. The content then starts at -150, and 150 of 200 is 0.75.
    offset[index] = ViewRect().Min()[index] - ContentRect().Min()[index] - Overflow()[index] * Clamp01(position);
    MoveContent(offset);
    m_velocity = {};
}

bool ScrollView::TakesDrag() const { return Overflow() != Vec2(0); }

void ScrollView::OnBeginDrag(const Pointer&) { m_dragging = true; }

void ScrollView::OnDrag(const Pointer& pointer) {
    const Vec2 scale = Object().Scale();
    // The pointer moves in screen units, the content in the view's, hence the division. Summing
    // what was really moved means that pulling against an end builds up no speed.
    if (scale.x != 0 && scale.y != 0) m_draggedThisFrame += MoveContent(pointer.delta / scale);
}

void ScrollView::OnEndDrag(const Pointer&) { m_dragging = false; }

void ScrollView::OnWheel(float notches) {
    m_velocity = {};
    MoveContent((Overflow().y > 0 ? Vec2(0, -1) : Vec2(1, 0)) * notches * kWheelNotch);
}

// Any glide stops here, but only a fast one is reported: at 200 the touch still presses a control,
// at 400 it doesn't.
bool ScrollView::Catch() { return Length(std::exchange(m_velocity, {})) > kCatchSpeed; }

int ScrollView::StepOrder() const { return kStepOrder; }

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    // The speed is a division by this time. What was dragged waits for the next frame that has a
    // length.
    if (seconds <= 0) return;
    const Vec2 dragged = std::exchange(m_draggedThisFrame, {});
    // The second test counts the last stretch of a drag that ended in this frame. A finger that
    // holds still adds zeros, which wear the speed down before it lifts.
    if (m_dragging || dragged != Vec2(0)) {
        m_velocity = Lerp(m_velocity, dragged / seconds, kSpeedSmoothing);
        return;
    }
    // At rest this still pulls in content that has changed its size.
    const Vec2 glided = MoveContent(m_velocity * seconds);
    const bool rests = Length(m_velocity) < kRestSpeed || glided == Vec2(0);
    m_velocity = rests ? Vec2(0) : m_velocity * std::exp(-seconds / kGlideTime);
}

// A disabled view gets no OnEndDrag from the router. Without this it would come back as still
// dragged, and wouldn't glide or pull its content in.
void ScrollView::OnDisable() {
    m_dragging = false;
    m_velocity = m_draggedThisFrame = {};
}

Vec2 ScrollView::MoveContent(Vec2 offset) {
    if (!m_content) return {};
    const Rect view = ViewRect();
    const Rect content = ContentRect();
    const Vec2 toHighEnd = view.Max() - content.Max();
    const Vec2 toLowEnd = view.Min() - content.Min();
    const Vec2 overflow = Overflow();
    for (int axis = 0; axis < 2; ++axis) {
        // Content that fits doesn't scroll, but is kept inside the view.
        const auto [least, most] = std::minmax(toHighEnd[axis], toLowEnd[axis]);
        // For a view from 0 to 100 and content from -50 to 250 the range is -150 to 50, so an
        // offset of 80 becomes 50. Content from 80 to 120 fits, but its range of -80 to -20 turns
        // the 0 into -20 and brings it inside.
        offset[axis] = Clamp(overflow[axis] > 0 ? offset[axis] : 0, least, most);
    }
    if (offset != Vec2(0)) m_content->SetAnchoredPosition(m_content->anchoredPosition() + offset);
    return offset;
}

}  // namespace smudgery
