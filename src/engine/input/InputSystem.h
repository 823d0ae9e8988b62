#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"

namespace smudgery {

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, KeyDown, KeyUp, Text };

    Kind kind;
    /// Tells fingers apart for as long as they are down.
    int64_t pointer = 0;
    /// In screen pixels.
    Vec2 position;
    float notches = 0;
    Key key = Key::Other;
    std::string text;
};

/// Turns what the desktop or a script posts into the input of frames.
class InputSystem : public System {
public:
    static constexpr int kOrder = -900;

    InputSystem();

    /// The event takes effect in the next frame; or later, where it would undo a press or a release of that frame.
    void Post(InputEvent event) { m_queue.push_back(std::move(event)); }
    /// Lets go of every key and cancels every touch.
    void ReleaseAll();

    /// Those that took effect in this frame.
    const std::vector<InputEvent>& Events() const { return m_events; }

    Vec2 LastPointerPosition() const { return m_lastPointerPosition; }

    /// While it is captured, keys show only among the events.
    void CaptureKeyboard(bool captured);
    bool IsKeyboardCaptured() const { return m_keyboardCaptured; }
    bool KeyHeld(Key key) const { return m_heldKeys[static_cast<size_t>(key)]; }
    bool KeyPressed(Key key) const { return KeyHeld(key) && m_changedKeys[static_cast<size_t>(key)]; }

    InputDevice& AttachController();
    void Detach(InputDevice& controller);
    void MarkActive(InputDevice& device) {
        m_active = &device;
        m_keysInUse = false;
    }
    bool KeysInUse() const { return m_keysInUse; }

    std::span<InputDevice* const> Devices() const { return m_devices; }
    InputDevice& ActiveDevice() const { return *m_active; }
    InputDevice& TouchDevice() { return m_touch; }
    InputDevice& NullDevice() { return m_null; }

private:
    int Order() const override { return kOrder; }
    void BeginFrame() override;
    void OnPause(bool paused) override;

    bool MustWait(const InputEvent& event) const;
    /// False for an event that means nothing, such as the move of a finger that isn't down.
    bool Apply(const InputEvent& event);
    void SetKey(Key key, bool held);

    std::deque<InputEvent> m_queue;
    std::vector<InputEvent> m_events;
    std::vector<int64_t> m_pointersDown;
    Vec2 m_lastPointerPosition;
    std::bitset<kEnumLimit> m_heldKeys;
    std::bitset<kEnumLimit> m_changedKeys;
    bool m_keyboardCaptured = false;
    bool m_keysInUse = false;

    InputDevice m_null;
    InputDevice m_touch{InputDevice::Kind::Touch, true};
    std::deque<InputDevice> m_controllers;
    std::vector<InputDevice*> m_devices;
    InputDevice* m_active = &m_touch;
};

}  // namespace smudgery
