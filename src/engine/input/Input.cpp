/*
 * Forwards queries to the InputSystem service, which is created on first use. Cancelled touches
 * and wheel turns have no state of their own there, so they are worked out from the frame's
 * events.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace smudgery::Input {

bool KeyHeld(Key key) { return Service<InputSystem>().KeyHeld(key); }
bool KeyPressed(Key key) { return Service<InputSystem>().KeyPressed(key); }
bool KeysInUse() { return Service<InputSystem>().KeysInUse(); }

bool TouchCancelled() {
    return std::ranges::count(Service<InputSystem>().Events(), InputEvent::Kind::PointerCancel, &InputEvent::kind) > 0;
}

float Wheel() {
    float notches = 0;
    // Events that aren't wheel turns keep the default of 0, so the sum needs no check of the kind.
    for (const InputEvent& event : Service<InputSystem>().Events()) notches += event.notches;
    return notches;
}

Vec2 MousePosition() { return Service<InputSystem>().LastPointerPosition(); }

std::span<InputDevice* const> Devices() { return Service<InputSystem>().Devices(); }
InputDevice& ActiveDevice() { return Service<InputSystem>().ActiveDevice(); }
InputDevice& TouchDevice() { return Service<InputSystem>().TouchDevice(); }
InputDevice& NullDevice() { return Service<InputSystem>().NullDevice(); }

}  // namespace smudgery::Input
