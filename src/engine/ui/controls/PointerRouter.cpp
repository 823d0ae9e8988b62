/*
 * Turns pointer events into calls on controls and drag handlers. A pointer that goes down gets a
 * Touch, which settles once what it presses and which handlers it may drag; later events of the
 * same id work on that Touch until it ends. When the finger slips past the threshold the touch
 * becomes a drag, and a handler that takes the drag cancels the press.
 */
#include "engine/ui/controls/PointerRouter.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/ScrollView.h"

namespace smudgery {
namespace {

/// How far a finger may slip and still tap, in canvas units.
constexpr float kDragThreshold = 16;

/// Nearest first.
std::vector<Ref<Component>> DragHandlersAround(Ref<SceneObject> object) {
    std::vector<Ref<Component>> handlers;
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (dynamic_cast<DragHandler*>(component.get())) handlers.emplace_back(*component);
        }
    }
    return handlers;
}

// The handlers are kept for the whole touch and may be gone or disabled by now, so each is checked
// at every call. One disabled during a drag therefore gets no OnEndDrag and has to reset itself,
// as ScrollView does in OnDisable.
template <class Call>
void ForEachRunning(const std::vector<Ref<Component>>& handlers, const Call& call) {
    for (const Ref<Component>& handler : handlers) {
        if (handler && handler->IsActiveAndEnabled()) call(dynamic_cast<DragHandler&>(*handler));
    }
}

void Release(Ref<Control>& pressed, bool completed) {
    // Emptied before the call, so that one press can't be released twice, even if OnRelease throws
    // or leads back here.
    if (const Ref<Control> control = std::exchange(pressed, nullptr)) control->OnRelease(completed);
}

}  // namespace

void PointerRouter::Route(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::PointerDown) return Begin(event.pointer, event.position);
    if (event.kind == Kind::Wheel) return Scroll(event.position, event.notches);

    const auto touch = m_touches.find(event.pointer);
    // A pointer that never went down, such as a mouse that only hovers, has no touch.
    if (touch == m_touches.end()) return;
    // A lift also counts as a move, so that the tap test looks at where the finger left.
    if (event.kind == Kind::PointerMove || event.kind == Kind::PointerUp) Move(touch->second, event.position);
    if (event.kind == Kind::PointerUp || event.kind == Kind::PointerCancel) {
        // Taken out of the map before the handlers run, so that the touch is gone even when one of
        // them throws.
        End(std::move(m_touches.extract(touch).mapped()), event.kind == Kind::PointerUp);
    }
}

void PointerRouter::CancelLostPresses() {
    for (auto& [id, touch] : m_touches) {
        if (touch.pressed && !touch.pressed->Object().IsActive()) Release(touch.pressed, false);
    }
}

void PointerRouter::Begin(int64_t id, Vec2 position) {
    Touch touch{.pointer = {position, position}, .onGui = m_ui.gui.Covers(position)};
    const Ref<SceneObject> object = touch.onGui ? nullptr : m_ui.ObjectAt(position);

    bool caughtGlide = false;
    for (const Ref<Component>& handler : DragHandlersAround(object)) {
        if (IsTaken(*handler)) continue;
        touch.dragHandlers.push_back(handler);
        // `|=` doesn't short-circuit, so every free view around the finger stops its glide, not
        // just the nearest.
        if (const Ref<ScrollView> view = handler.As<ScrollView>()) caughtGlide |= view->Catch();
    }
    const Ref<Control> control = Control::Around(object);
    // A touch that stopped a fast glide presses nothing, so halting a list doesn't also tap a row
    // in it.
    if (control && control->interactable() && !caughtGlide && !IsTaken(*control)) touch.pressed = control;

    m_touches[id] = touch;
    if (touch.pressed) touch.pressed->OnPress(touch.pointer);
}

void PointerRouter::Move(Touch& touch, Vec2 position) {
    Pointer& pointer = touch.pointer;
    if (position == pointer.position) return;
    pointer.delta = position - pointer.position;
    pointer.position = position;

    // Measured from where the finger landed, in screen units: at a scale factor of 2 it may slip
    // 32. A finger that moves 10 and then 10 more at a factor of 1 starts its drag at 20, and
    // BeginDrag widens the delta from 10 to those 20.
    if (!touch.dragging && Distance(position, pointer.start) > kDragThreshold * Canvas::scaleFactor()) BeginDrag(touch);
    if (touch.dragging) ForEachRunning(touch.dragHandlers, [&](DragHandler& handler) { handler.OnDrag(pointer); });
    if (touch.pressed) touch.pressed->OnMove(pointer, IsOverPressed(touch));
}

void PointerRouter::BeginDrag(Touch& touch) {
    touch.dragging = true;
    // What is dragged catches up with the finger.
    touch.pointer.delta = touch.pointer.position - touch.pointer.start;
    ForEachRunning(touch.dragHandlers, [&](DragHandler& handler) {
        // Only a handler that takes the drag ends the press. Around a scroll view whose content
        // fits, the button stays pressed and can still be tapped.
        if (handler.TakesDrag()) Release(touch.pressed, false);
        handler.OnBeginDrag(touch.pointer);
    });
}

void PointerRouter::End(Touch touch, bool lifted) {
    // Goes by where the finger landed, not where it left. BeginFrame clears the tap in the next
    // frame.
    if (touch.onGui && lifted) m_ui.gui.tap = touch.pointer;
    if (touch.dragging)
        ForEachRunning(touch.dragHandlers, [&](DragHandler& handler) { handler.OnEndDrag(touch.pointer); });
    // `interactable` is asked again, since it may have changed after the press.
    Release(touch.pressed, lifted && touch.pressed && touch.pressed->interactable() && IsTapOnPressed(touch));
}

void PointerRouter::Scroll(Vec2 position, float notches) {
    if (m_ui.gui.Covers(position)) return;
    ForEachRunning(DragHandlersAround(m_ui.ObjectAt(position)),
                   [&](DragHandler& handler) { handler.OnWheel(notches); });
}

// Needs something pressed: where no control lies under the finger, an empty ref would compare
// equal. Both callers check first.
bool PointerRouter::IsOverPressed(const Touch& touch) const {
    return Control::Around(m_ui.ObjectAt(touch.pointer.position)) == touch.pressed;
}

// A finger that stayed where it landed taps what it pressed, even when that moved away under it, as a button that
// pops in does; unless something else now covers it.
bool PointerRouter::IsTapOnPressed(const Touch& touch) const {
    return IsOverPressed(touch) || (!touch.dragging && m_ui.CanReach(*touch.pressed));
}

// Begin asks this before it adds its own touch to the map, so a match belongs to one already
// followed.
bool PointerRouter::IsTaken(const Component& component) const {
    return std::ranges::any_of(m_touches, [&](const auto& entry) {
        const Touch& touch = entry.second;
        return touch.pressed == &component ||
               std::count(touch.dragHandlers.begin(), touch.dragHandlers.end(), &component) > 0;
    });
}

}  // namespace smudgery
