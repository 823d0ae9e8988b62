#pragma once

#include <span>

#include "engine/input/InputDevice.h"

namespace smudgery {

enum class Key {
    Other,
    Up,
    Down,
    Left,
    Right,
    Space,
    Enter,
    Escape,
    Backspace,
    Delete,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    MouseMiddle,
    A,
    D,
    I,
    P,
    S,
    W,
    Digit1,
    Digit2
};

/// What the player is doing in this frame. However short a press is, it is held for at least one frame.
namespace Input {

// While a text entry is open, the keys belong to it and read as released.
bool KeyHeld(Key key);
/// Whether the key went down in this frame.
bool KeyPressed(Key key);
/// Whether a key is what the player pressed last, rather than a touch or a controller.
bool KeysInUse();

/// Whether a finger was taken away in this frame instead of being lifted, as when the window loses the focus.
bool TouchCancelled();

/// Notches that the mouse wheel turned in this frame; positive is away from the player.
float Wheel();
/// In screen pixels, whether or not a button is held.
Vec2 MousePosition();

/// The touch device, then the controllers in the order of their arrival. A device stays valid for the whole run; an
/// unplugged one is no longer `attached`, and the next controller to arrive takes its place.
std::span<InputDevice* const> Devices();
/// The attached device that was used last; at first the touch device.
InputDevice& ActiveDevice();
InputDevice& TouchDevice();
InputDevice& NullDevice();

}  // namespace Input
}  // namespace smudgery
