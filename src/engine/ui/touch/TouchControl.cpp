/*
 * Turns fingers and a few keys into the sticks and buttons of an input device, and shows the
 * result on the controls. The pointer handlers only note what the finger does; Feed then combines
 * that with the keyboard, passes it to the device and records whether the control is held. Show
 * and Sink read that record, so they reflect the latest Feed. Controls that are switched off stay
 * visible but faded, through a CanvasGroup that OnCreate finds or adds.
 */
#include "engine/ui/touch/TouchControl.h"

#include "engine/assets/Schema.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/touch/TouchControls.h"

namespace smudgery {
namespace {

const Registration<TouchStick, TouchButton> registration;

constexpr float kSwitchedOffAlpha = 0.35f;
constexpr float kDeadZone = 0.1f;
constexpr float kButtonSink = 8;

// Opposite keys cancel out, and a diagonal is no stronger than a single key: right and up give
// about (0.71, 0.71).
Vec2 ArrowKeys() {
    const auto axis = [](Key low, Key high) { return static_cast<float>(Input::KeyHeld(high) - Input::KeyHeld(low)); };
    return Normalized(Vec2(axis(Key::Left, Key::Right), axis(Key::Down, Key::Up)));
}

Vec2 MiddleOf(const SceneObject& object) {
    return object.TransformPoint(Vec3(RectTransform::RectOf(object).Center(), 0));
}

}  // namespace

void TouchSprite::Describe(Schema<TouchSprite>& schema) {
    schema.Field("image", &TouchSprite::image);
    schema.Field("idleSprite", &TouchSprite::idleSprite).Field("busySprite", &TouchSprite::busySprite);
    schema.Field("idleColor", &TouchSprite::idleColor).Field("busyColor", &TouchSprite::busyColor);
}

void TouchSprite::Show(bool busy) const {
    if (!image) return;
    // Without a busy sprite the idle one stays, and only the colour tells the states apart.
    const Sprite& sprite = busy && busySprite ? busySprite : idleSprite;
    if (image->sprite() != sprite) image->SetSprite(sprite);
    image->SetColor(busy ? busyColor : idleColor);
}

bool TouchControl::IsLive() const { return IsActiveAndEnabled() && TouchControls::IsOn(); }

// A control that isn't live counts as released, and its FeedDevice isn't called at all.
void TouchControl::Feed(InputDevice& device) { m_held = IsLive() && FeedDevice(device); }

void TouchControl::OnCreate() {
    m_group = Get<CanvasGroup>();
    if (!m_group) m_group = Object().Add<CanvasGroup>();
    // Starts out faded; OnEnable brings it to full alpha.
    m_group->SetAlpha(kSwitchedOffAlpha);
    Service<UiSystem>().Add(*this);
    Show();
}

void TouchControl::OnEnable() { m_group->SetAlpha(1); }

void TouchControl::OnDisable() {
    if (m_group) m_group->SetAlpha(kSwitchedOffAlpha);
    Show();
}

void TouchStick::Describe(Schema<TouchStick>& schema) {
    schema.Field("target", &TouchStick::m_target)
        .Field("range", &TouchStick::m_range)
        .Field("follows", &TouchStick::m_follows);
    schema.Field("ring", &TouchStick::ring).Field("knob", &TouchStick::knob);
}

Vec2 TouchStick::ScreenCenter() const { return MiddleOf(ring.image ? ring.image->Object() : Object()); }

float TouchStick::ScreenRange() const { return m_range * Canvas::scaleFactor(); }

void TouchStick::OnPress(const Pointer& pointer) {
    TouchControl::OnPress(pointer);
    // Brings the ring's centre to where the finger came down. Dividing by the object's scale turns
    // screen pixels into the units of the anchored position.
    if (m_follows) ShiftRing((pointer.start - ScreenCenter()) / Vec2(Object().Scale()));
}

void TouchStick::OnMove(const Pointer& pointer, bool) {
    // Measured from where the press began, not from the ring's centre. With a range of 80 and a
    // scale factor of 2, a move of 40 pixels gives 0.25, and 160 or more give 1.
    m_fingerDeflection = ClampLength((pointer.position - pointer.start) / ScreenRange(), 1.0f);
}

void TouchStick::OnRelease(bool completed) {
    TouchControl::OnRelease(completed);
    m_fingerDeflection = {};
    // Undoes all shifts since the press and so brings m_ringShift back to zero.
    ShiftRing(-m_ringShift);
}

void TouchStick::ShiftRing(Vec2 offset) {
    const Ref<RectTransform> rect = ring.image ? ring.image->rectTransform() : nullptr;
    if (!rect) return;
    rect->SetAnchoredPosition(rect->anchoredPosition() + offset);
    // Recorded only when a ring was really moved, so that the release takes back exactly that
    // much.
    m_ringShift += offset;
}

bool TouchStick::FeedDevice(InputDevice& device) {
    const bool isLeft = m_target == Target::LeftStick;
    // The arrow keys drive the left stick alone, and a finger on it overrules them.
    m_deflection = isLeft && !IsTouched() ? ArrowKeys() : m_fingerDeflection;
    (isLeft ? device.leftStick : device.rightStick).Feed(m_deflection, kDeadZone);
    return IsTouched() || m_deflection != Vec2(0) || (!isLeft && Input::KeyPressed(Key::Enter));
}

void TouchStick::Show() {
    const bool held = IsHeld();
    ring.Show(held);
    knob.Show(held);
    if (!knob.image) return;
    SceneObject& object = knob.image->Object();
    // The knob's offset is in the object's own units, hence m_range without the canvas scale: a
    // deflection of 0.25 at range 80 moves it by 20. When not held it returns to the middle, even
    // if m_deflection still has an old value.
    const Vec3 position(held ? m_deflection * m_range : Vec2(0), 0);
    if (object.LocalPosition() != position) object.SetLocalPosition(position);
}

void TouchButton::Describe(Schema<TouchButton>& schema) {
    schema.Field("target", &TouchButton::m_target).Field("button", &TouchButton::button);
}

Vec2 TouchButton::ScreenCenter() const { return MiddleOf(Object()); }

float TouchButton::Sink() const { return IsHeld() ? kButtonSink : 0; }

bool TouchButton::FeedDevice(InputDevice& device) {
    if (m_target == Target::None) return false;
    const bool isFirst = m_target == Target::Action1;
    const bool held = IsTouched() || (isFirst && Input::KeyHeld(Key::Space));
    // A button that isn't held feeds nothing, rather than false, and so leaves the device's action
    // alone.
    if (held) (isFirst ? device.action1 : device.action2).Feed(true);
    return held;
}

}  // namespace smudgery
