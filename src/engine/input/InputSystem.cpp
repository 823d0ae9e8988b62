/*
 * Hands queued events out to frames so that a quick press or release isn't swallowed. BeginFrame
 * drops the last frame's events, then applies the queue in order until an event would reverse a
 * change made in this frame; that event and everything behind it wait for the next. Apply updates
 * the held keys and pointers, and decides whether the event is listed for the frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace smudgery {

using Kind = InputEvent::Kind;

InputSystem::InputSystem() : m_devices{&m_touch} {}

void InputSystem::ReleaseAll() {
    // Goes first, as queued presses would otherwise take effect after the release. The pointers
    // still count as down until BeginFrame applies their cancel events.
    m_queue.clear();
    m_heldKeys.reset();
    for (const int64_t pointer : m_pointersDown) Post({.kind = Kind::PointerCancel, .pointer = pointer});
}

void InputSystem::CaptureKeyboard(bool captured) {
    m_keyboardCaptured = captured;
    m_heldKeys.reset();
}

InputDevice& InputSystem::AttachController() {
    const auto vacant = std::ranges::find(m_controllers, false, &InputDevice::attached);
    // A deque leaves its elements in place as it grows at the end, so the pointers in m_devices
    // stay valid.
    InputDevice& device =
        vacant != m_controllers.end() ? *vacant : *m_devices.emplace_back(&m_controllers.emplace_back());
    return device = {InputDevice::Kind::Controller, true};
}

void InputSystem::Detach(InputDevice& controller) {
    controller = {InputDevice::Kind::Controller, false};
    if (m_active == &controller) m_active = &m_touch;
}

void InputSystem::BeginFrame() {
    m_events.clear();
    m_changedKeys.reset();
    if (Engine::IsPaused()) ReleaseAll();
    while (!m_queue.empty() && !MustWait(m_queue.front())) {
        if (Apply(m_queue.front())) m_events.push_back(std::move(m_queue.front()));
        m_queue.pop_front();
    }
}

void InputSystem::OnPause(bool) { ReleaseAll(); }

// When a finger's down and up are queued together, the press shows in this frame and the release
// in the next.
bool InputSystem::MustWait(const InputEvent& event) const {
    const auto pointerDid = [&](Kind kind) {
        return std::ranges::any_of(
            m_events, [&](const InputEvent& other) { return other.kind == kind && other.pointer == event.pointer; });
    };
    switch (event.kind) {
        case Kind::PointerDown: return pointerDid(Kind::PointerUp);
        case Kind::PointerUp: return pointerDid(Kind::PointerDown);
        case Kind::KeyDown:
        case Kind::KeyUp: return m_changedKeys[static_cast<size_t>(event.key)];
        default: return false;
    }
}

bool InputSystem::Apply(const InputEvent& event) {
    const bool isDown = std::ranges::count(m_pointersDown, event.pointer) > 0;
    switch (event.kind) {
        case Kind::PointerDown:
            if (!isDown) m_pointersDown.push_back(event.pointer);
            MarkActive(m_touch);
            return !isDown;
        case Kind::PointerMove: m_lastPointerPosition = event.position; return isDown;
        case Kind::PointerUp:
        case Kind::PointerCancel: return std::erase(m_pointersDown, event.pointer) > 0;
        case Kind::KeyDown:
        case Kind::KeyUp: SetKey(event.key, event.kind == Kind::KeyDown); return true;
        default: return true;
    }
}

void InputSystem::SetKey(Key key, bool held) {
    // Repeats of a held key stop here, so it doesn't count as pressed again.
    if (key == Key::Other || m_keyboardCaptured || KeyHeld(key) == held) return;
    m_heldKeys[static_cast<size_t>(key)] = held;
    m_changedKeys[static_cast<size_t>(key)] = true;
    // The middle mouse button is filed among the keys, but it comes from the hand on the mouse.
    if (held && key != Key::MouseMiddle) m_keysInUse = true;
}

}  // namespace smudgery
