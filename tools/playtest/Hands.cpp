/*
 * Acts as the player's hands: it posts pointer, wheel, key and text events, or feeds a
 * controller's buttons, and then runs frames so that the game can respond. Taps and drags use a
 * finger of their own, and each stick has another, so a stick can stay held while other gestures
 * go on. Where a held stick was first touched is remembered between calls, and is empty once the
 * stick is let go.
 */
#include "Hands.h"

#include "Playthrough.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/TextEntry.h"

namespace smudgery {
namespace {

using Kind = InputEvent::Kind;

/// The sticks' fingers are numbered as the sticks are.
constexpr int kFreeFinger = 2;
constexpr int kDragFrames = 8;
constexpr int kRestFrames = 10;

void Post(InputEvent event) { Service<InputSystem>().Post(std::move(event)); }

template <class T>
T& ControlFor(typename T::Target target) {
    for (const Ref<T>& control : Scene::FindAll<T>(Search::All)) {
        if (control->target() == target) return *control;
    }
    throw std::runtime_error("the scene has no on-screen control for " + std::string(EnumName(target)));
}

// True when the topmost object at the point belongs to the control. False when the control is not
// live or nothing is there, which callers pass over; a live control under something else throws.
bool CanTouch(const TouchControl& control, Vec2 point) {
    const Ref<SceneObject> top = Service<UiSystem>().ObjectAt(point);
    if (Control::Around(top) == &control) return true;
    if (!control.IsLive() || !top) return false;
    throw std::runtime_error(control.Object().Name() + " is covered by " + top->Path());
}

}  // namespace

void Hands::Tap(Vec2 point) {
    Post({Kind::PointerDown, kFreeFinger, point});
    Post({Kind::PointerUp, kFreeFinger, point});
    m_game.RunFrames(2);
}

void Hands::Drag(Vec2 from, Vec2 offset) {
    Post({Kind::PointerDown, kFreeFinger, from});
    // Nine moves from start to end, both included: an offset of 80 is posted as 0, 10, 20 and so
    // on up to 80.
    for (int frame = 0; frame <= kDragFrames; ++frame) {
        Post({Kind::PointerMove, kFreeFinger, Lerp(from, from + offset, static_cast<float>(frame) / kDragFrames)});
        m_game.RunFrames(1);
    }
    // The finger rests at the end, so that it lifts from a standstill and not in mid-movement.
    m_game.RunFrames(kRestFrames);
    Post({Kind::PointerUp, kFreeFinger, from + offset});
    m_game.RunFrames(1);
}

void Hands::TurnWheel(Vec2 point, float notches) {
    Post({.kind = Kind::Wheel, .position = point, .notches = notches});
    m_game.RunFrames(2);
}

void Hands::HoldStick(TouchStick::Target target, Vec2 deflection) {
    const int finger = static_cast<int>(target);
    std::optional<Vec2>& start = m_stickStarts.at(finger);
    // The finger may also have lost its stick, to a pause or a change of scene.
    if (start && (deflection == Vec2(0) || !ControlFor<TouchStick>(target).IsHeld())) {
        // The exchange empties the stored start along with the release, so a stick that was lost
        // is pressed afresh below.
        Post({Kind::PointerUp, finger, *std::exchange(start, std::nullopt)});
        m_game.RunFrames(1);
    }
    // Letting go never looks for the stick, so it works even in a scene that has none.
    if (deflection == Vec2(0)) return;

    const TouchStick& stick = ControlFor<TouchStick>(target);
    if (!start && CanTouch(stick, stick.ScreenCenter()))
        Post({Kind::PointerDown, finger, start.emplace(stick.ScreenCenter())});
    // Measured from where the finger went down: a deflection of (0.5, 0) with a range of 100 puts
    // it 50 to the right. If the stick could not be touched there is no start, and just the frame
    // passes.
    if (start) Post({Kind::PointerMove, finger, *start + deflection * stick.ScreenRange()});
    m_game.RunFrames(1);
}

void Hands::TapSkillButton() {
    const TouchButton& button = ControlFor<TouchButton>(TouchButton::Target::Action1);
    TapTouchControl(button, button.ScreenCenter());
}

void Hands::TapAimStick() {
    const TouchStick& stick = ControlFor<TouchStick>(TouchStick::Target::RightStick);
    TapTouchControl(stick, stick.ScreenCenter());
}

void Hands::TapTouchControl(const TouchControl& control, Vec2 point) {
    // Both ways take two frames, so a script's timing is the same whether or not the control could
    // be touched.
    CanTouch(control, point) ? Tap(point) : m_game.RunFrames(2);
}

void Hands::PressKey(Key key) {
    Post({.kind = Kind::KeyDown, .key = key});
    Post({.kind = Kind::KeyUp, .key = key});
    m_game.RunFrames(2);
}

const std::map<std::string, std::vector<InputButton InputDevice::*>, std::less<>> Hands::kPadButtons = {
    {"A", {&InputDevice::action1}},       {"B", {&InputDevice::action2, &InputDevice::back}},
    {"RB", {&InputDevice::rightBumper}},  {"Left", {&InputDevice::dpadLeft}},
    {"Right", {&InputDevice::dpadRight}},
};

void Hands::PressPadButtons(std::span<InputButton InputDevice::*const> buttons) {
    InputSystem& input = Service<InputSystem>();
    // The controller is attached on first use and kept, and replaced only once it has been
    // detached.
    if (!m_pad || !m_pad->attached) m_pad = &input.AttachController();
    // Nothing else feeds this controller, so each button keeps what it was last fed.
    for (InputButton InputDevice::*button : buttons) (m_pad->*button).Feed(true);
    input.MarkActive(*m_pad);
    // The press needs a frame of its own, or the release would overwrite it before the game had
    // seen it.
    m_game.RunFrames(1);
    for (InputButton InputDevice::*button : buttons) (m_pad->*button).Feed(false);
    m_game.RunFrames(1);
}

void Hands::Type(const std::string& text) {
    // Checked first, as the text and the Enter that follows it are meant for an open entry.
    if (!TextEntry::Current()) throw std::runtime_error("no text entry is open");
    Post({.kind = Kind::Text, .text = text});
    PressKey(Key::Enter);
}

}  // namespace smudgery
