/*
 * Acts at random: one call of DoSomething picks one whim and carries it out through the game's
 * hands, the engine or the screen. All choices draw from m_random, so the number and order of
 * draws decide what a seed leads to. Adding a draw or a list entry changes the rampages of
 * existing seeds.
 */
#include "Monkey.h"

#include <iterator>

#include "Playthrough.h"
#include "ScreenView.h"
#include "engine/render/Screen.h"
#include "engine/ui/controls/TextEntry.h"

namespace smudgery {

// Four of the 14 entries tap a control, which makes that about 29 % of the calls.
void Monkey::DoSomething() {
    // The more often one is listed, the likelier it is.
    static constexpr void (Monkey::*kWhims[])() = {
        &Monkey::TapAControl, &Monkey::TapAControl,     &Monkey::TapAControl,    &Monkey::TapAControl,
        &Monkey::TapAnywhere, &Monkey::DragAnywhere,    &Monkey::DragAnywhere,   &Monkey::PressAKey,
        &Monkey::Type,        &Monkey::Resize,          &Monkey::LeaveForAWhile, &Monkey::Wait,
        &Monkey::Wait,        &Monkey::PressAPadButton,
    };
    (this->*OneOf(kWhims))();
}

void Monkey::TapAControl() {
    constexpr int kMostTapsInARow = 3;
    const ScreenView screen;
    const std::vector<std::string> controls = screen.Controls();
    if (controls.empty()) return Wait();
    const Vec2 point = screen.FindControl(OneOf(controls)).point;
    // The upper end is exclusive, so this gives 1 to 3 taps. The point is found once, so later
    // taps land on whatever the first one brought up there.
    for (int taps = m_random.Range(1, kMostTapsInARow + 1); taps > 0; --taps) m_game.hands.Tap(point);
}

void Monkey::TapAnywhere() { m_game.hands.Tap(AnyPoint()); }

void Monkey::DragAnywhere() {
    const Vec2 from = AnyPoint();
    // Drag wants an offset, not an end point.
    m_game.hands.Drag(from, AnyPoint() - from);
}

void Monkey::PressAKey() {
    static constexpr Key kKeys[] = {Key::Up,    Key::Down,   Key::Left,      Key::Right, Key::Space,
                                    Key::Enter, Key::Escape, Key::Backspace, Key::D,     Key::I,
                                    Key::S,     Key::Digit1, Key::Digit2};
    m_game.hands.PressKey(OneOf(kKeys));
}

void Monkey::PressAPadButton() {
    auto button = Hands::kPadButtons.begin();
    // A map has no access by index, so the iterator walks there in order of the names.
    std::advance(button, m_random.Range(0, static_cast<int>(Hands::kPadButtons.size())));
    m_game.hands.PressPadButtons(button->second);
}

void Monkey::Type() {
    static constexpr const char* kTexts[] = {"", "Ada", "a:b@c#d", "Żółć 色 🎨", "\xff\xfe\n\t", "far too long a name"};
    // Hands::Type throws without an open text entry. The texts include an empty one, several
    // scripts, control characters and bytes that are not UTF-8.
    if (TextEntry::Current()) m_game.hands.Type(OneOf(kTexts));
}

void Monkey::LeaveForAWhile() {
    static constexpr double kAbsences[] = {0, 1, 100, 13 * 3600};
    Engine::SetPaused(true);
    // The game gets one paused frame before the clock jumps, by up to 13 hours.
    m_game.RunFrames(1);
    Engine::SkipTime(OneOf(kAbsences));
    Engine::SetPaused(false);
}

void Monkey::Resize() {
    static const Vec2i kSizes[] = {{1280, 720}, {2400, 1080}, {1024, 768}, {720, 1280}, {500, 500}, {320, 200}};
    Screen::SetSize(OneOf(kSizes));
    m_game.RunFrames(1);
}

void Monkey::Wait() {
    constexpr float kLongestWait = 3;
    m_game.RunSeconds(m_random.Range(0.0f, kLongestWait));
}

Vec2 Monkey::AnyPoint() {
    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open,
    // and x and y could trade draws between compilers.
    const float x = m_random.Value();
    return Vec2(x, m_random.Value()) * Vec2(Screen::Size());
}

}  // namespace smudgery
