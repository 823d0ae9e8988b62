#pragma once

#include "engine/math/Math.h"

namespace smudgery {

class InputButton {
public:
    bool IsHeld() const { return m_enabled && m_held; }
    /// Whether it went down in this frame.
    bool WasPressed() const { return m_enabled && m_held && !m_wasHeld; }
    /// A button that is switched off reads as released.
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    /// For whoever feeds the device, once a frame.
    void Feed(bool held) {
        m_wasHeld = m_held;
        m_held = held;
    }

private:
    bool m_enabled = true;
    bool m_held = false;
    bool m_wasHeld = false;
};

class InputStick {
public:
    /// x to the right and y up, no longer than 1; zero inside the dead zone.
    Vec2 Value() const { return m_value; }
    bool IsActive() const { return m_value != Vec2(0); }

    void Feed(Vec2 deflection, float deadZone) {
        m_value = Length(deflection) > deadZone ? ClampLength(deflection, 1.0f) : Vec2(0);
    }

private:
    Vec2 m_value;
};

/// A game controller, the on-screen controls, or the null device, on which nothing ever happens.
struct InputDevice {
    enum class Kind { Null, Touch, Controller };

    Kind kind = Kind::Null;
    bool attached = false;

    InputStick leftStick;
    InputStick rightStick;
    InputButton action1;
    InputButton action2;
    /// B as well, for the screens: the character keeps `action2` switched off.
    InputButton back;
    InputButton rightBumper;
    InputButton dpadLeft;
    InputButton dpadRight;
};

}  // namespace smudgery
