#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Control.h"

namespace smudgery {

class CanvasGroup;
class Image;
struct InputDevice;

/// How one image of a touch control looks at rest and while it is held. Changes show by the end of the frame.
struct TouchSprite {
    static void Describe(Schema<TouchSprite>& schema);

    /// Sets the idle and the busy sprite.
    void SetSprite(const Sprite& sprite) { idleSprite = busySprite = sprite; }
    void Show(bool busy) const;

    Ref<Image> image;
    Sprite idleSprite;
    /// Without one, the idle sprite.
    Sprite busySprite;
    Color idleColor;
    Color busyColor;
};

/// An on-screen control that feeds the touch device. `SetEnabled(false)` switches it off, which dims it and makes it
/// feed nothing; deactivating its object hides it.
class TouchControl : public Control {
public:
    /// Whether a finger, or the key that stands for one, is on it while it is switched on.
    bool IsHeld() const { return IsLive() && m_held; }

    /// Whether it is switched on, and so are the touch controls as a whole.
    bool IsLive() const;

    /// For the interface's part of the frame, after the fingers have moved.
    void Feed(InputDevice& device);

protected:
    /// Passes the control's state on to the device, and tells whether it is held.
    virtual bool FeedDevice(InputDevice& device) = 0;
    virtual void Show() = 0;

    void OnPress(const Pointer&) override { m_touched = true; }
    void OnRelease(bool) override { m_touched = false; }
    bool IsTouched() const { return m_touched; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override { Show(); }

    Ref<CanvasGroup> m_group;
    bool m_touched = false;
    bool m_held = false;
};

/// Takes touches anywhere on its object's rectangle. The ring is a child, and the knob a child of the ring that
/// rests on its pivot.
/// The arrow keys stand for the left stick, and Enter for a touch on the middle of the right one.
class TouchStick : public TouchControl {
public:
    enum class Target { LeftStick, RightStick };

    static void Describe(Schema<TouchStick>& schema);

    Target target() const { return m_target; }
    /// Where the ring is, and how far a finger has to move for a full deflection; in screen pixels.
    Vec2 ScreenCenter() const;
    float ScreenRange() const;

    TouchSprite ring;
    TouchSprite knob;

private:
    void OnPress(const Pointer& pointer) override;
    void OnMove(const Pointer& pointer, bool inside) override;
    void OnRelease(bool completed) override;
    bool FeedDevice(InputDevice& device) override;
    void Show() override;
    void ShiftRing(Vec2 offset);

    Target m_target = Target::LeftStick;
    /// In canvas units.
    float m_range = 110;
    /// Whether the ring jumps to where the finger lands. Either way the deflection counts from there.
    bool m_follows = false;
    Vec2 m_fingerDeflection;
    Vec2 m_deflection;
    Vec2 m_ringShift;
};

/// Space stands for the first action button.
class TouchButton : public TouchControl {
public:
    enum class Target { None, Action1, Action2 };

    static void Describe(Schema<TouchButton>& schema);

    Target target() const { return m_target; }
    Vec2 ScreenCenter() const;

    float Sink() const override;

    TouchSprite button;

private:
    bool FeedDevice(InputDevice& device) override;
    void Show() override { button.Show(IsHeld()); }

    Target m_target = Target::None;
};

}  // namespace smudgery
