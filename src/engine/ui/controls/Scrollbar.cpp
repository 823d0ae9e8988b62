/*
 * Ties a handle to the position of a scroll view. The bar keeps no position of its own: a press or
 * move writes to the view, and OnLateFrame reads the view back to size and place the handle, so
 * the handle also follows drags and glides.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "engine/assets/Schema.h"
#include "engine/ui/controls/ScrollView.h"

namespace smudgery {
namespace {

const Registration<Scrollbar> registration;

/// After the scroll views.
constexpr int kStepOrder = 1002;
/// As a share of the bar.
constexpr float kShortestHandle = 0.1f;

}  // namespace

void Scrollbar::Describe(Schema<Scrollbar>& schema) {
    schema.Base<Control>().Field("view", &Scrollbar::m_view).Field("axis", &Scrollbar::m_axis);
    schema.Field("handle", &Scrollbar::m_handle);
}

float Scrollbar::value() const { return m_view->normalizedPosition(m_axis); }

void Scrollbar::SetValue(float value) { m_view->SetNormalizedPosition(m_axis, value); }

int Scrollbar::StepOrder() const { return kStepOrder; }

void Scrollbar::OnLateFrame() {
    if (!m_handle || !m_view) return;
    const int axis = static_cast<int>(m_axis);
    const Rect bar = RectTransform::RectOf(Object());
    // The divisor is at least 1 because the content's rectangle is empty when there is no content.
    const float shown = m_view->ViewRect().Size()[axis] / std::max(m_view->ContentRect().Size()[axis], 1.0f);

    Vec2 size = m_handle->size();
    size[axis] = bar.Size()[axis] * Clamp(shown, kShortestHandle, 1.0f);
    m_handle->SetSize(size);
    Vec3 position = m_handle->Object().LocalPosition();
    // The handle travels the bar less its own length: 50 long on a bar from 0 to 200, at 0.5 its
    // low edge is at 75. Subtracting its rectangle's minimum, say -25, turns that edge into the
    // position of its origin, 100.
    position[axis] = bar.Min()[axis] + (bar.Size()[axis] - size[axis]) * value() - m_handle->rect().Min()[axis];
    m_handle->Object().SetLocalPosition(position);
}

void Scrollbar::OnMove(const Pointer& pointer, bool) {
    const int axis = static_cast<int>(m_axis);
    const Rect bar = RectTransform::ToScreen(Object(), RectTransform::RectOf(Object()));
    const float halfHandle = m_handle ? m_handle->ScreenRect().Size()[axis] / 2 : 0;
    // Puts the handle's middle under the finger: on a bar from 0 to 200 with a handle of 50, 25
    // gives 0 and 175 gives 1. Beyond those the view clamps.
    SetValue(InverseLerp(bar.Min()[axis] + halfHandle, bar.Max()[axis] - halfHandle, pointer.position[axis]));
}

}  // namespace smudgery
