/*
 * Drives the controls as a player would, with posted touches, wheel turns and keys, and checks
 * what the controls report and where their rectangles end up. Touch coordinates are screen pixels
 * with y running upward. Events given to Post are followed by RunFrames where several must fall
 * into the same frame; after Touch or Tap the tests look at the result directly. A test often goes
 * through several stages on one scene, so TakeClicks sets the count back to zero each time.
 */
#include "engine/ui/Gui.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/TextEntry.h"
#include "engine/ui/touch/TouchControl.h"
#include "engine/ui/touch/TouchControls.h"

namespace smudgery {
namespace {

class ControlsTest : public UiTest {
protected:
    void CountClicksOf(std::string_view name) {
        Button& button = ComponentOn<Button>(name);
        button.clicked.Connect(button, [this] { ++m_clicks; });
    }
    int TakeClicks() { return std::exchange(m_clicks, 0); }

private:
    int m_clicks = 0;
};

TEST_F(ControlsTest, AButtonClicksOnlyForATouchThatBeginsOnItAndEndsOnItOrWhereItLanded) {
    OpenCanvas(R"(
      Go: {base: UI/Button}
      Cover: {active: false, Canvas: {order: 5}, CanvasGroup: {alpha: 0}, Image: {}}
)");
    CountClicksOf("Go");
    const Vec2 middle = MiddleOf("Go");

    // Both fingers go down and up before a frame runs, and together they must count as one click.
    Post({Kind::PointerDown, 0, middle});
    Post({Kind::PointerDown, 1, middle});
    Post({Kind::PointerUp, 1, middle});
    Post({Kind::PointerUp, 0, middle});
    RunFrames(2);
    EXPECT_EQ(TakeClicks(), 1) << "two fingers at once";

    Touch(Kind::PointerDown, middle);
    Touch(Kind::PointerUp, {10, 10});
    EXPECT_EQ(TakeClicks(), 0) << "slid off";

    // The finger goes down before the pause and up after it, with a whole tap in between. Neither
    // that tap nor the interrupted press may click.
    Touch(Kind::PointerDown, middle);
    Engine::SetPaused(true);
    Tap(middle);
    Engine::SetPaused(false);
    Touch(Kind::PointerUp, middle);
    EXPECT_EQ(TakeClicks(), 0) << "paused";

    ComponentOn<Button>("Go").SetInteractable(false);
    Tap(middle);
    EXPECT_EQ(TakeClicks(), 0) << "not interactable";

    ComponentOn<Button>("Go").SetInteractable(true);
    Touch(Kind::PointerDown, middle);
    // The button leaves while the finger stays. The release is no longer on it but is where the
    // touch began, which still counts; the release at (10, 10) above met neither condition.
    ComponentOn<RectTransform>("Go").SetAnchoredPosition({600, 0});
    Touch(Kind::PointerUp, middle);
    EXPECT_EQ(TakeClicks(), 1) << "moved away from a finger that stayed, as a button that pops in does";

    Touch(Kind::PointerDown, MiddleOf("Go"));
    // Cover is invisible with an alpha of 0, but its canvas has a higher order, so it must take
    // the touch even from a press already begun.
    ObjectNamed("Cover").SetActive(true);
    Touch(Kind::PointerUp, MiddleOf("Go"));
    EXPECT_EQ(TakeClicks(), 0) << "covered while held";
    Tap(MiddleOf("Go"));
    EXPECT_EQ(TakeClicks(), 0) << "covered";
}

TEST_F(ControlsTest, AToggleTellsOfChangesAndMayBeDestroyedByItsOwnTap) {
    OpenCanvas(R"(
      Sound: {base: UI/Toggle, with: {onChange: Lamp.SetActive(false)}}
      Lamp: {}
)");
    Toggle& toggle = ComponentOn<Toggle>("Sound");
    // Setting the state from code must not run onChange here, so the lamp stays on. The tap turns
    // the toggle on, which runs it and puts the lamp out.
    toggle.SetIsOn(false);
    EXPECT_TRUE(ObjectNamed("Lamp").IsActive());
    Tap(MiddleOf("Sound"));
    EXPECT_FALSE(ObjectNamed("Lamp").IsActive());
    EXPECT_TRUE(ObjectNamed("OnIcon").IsActive());

    // The handler destroys the toggle while its click is still being delivered, so nothing after
    // the handler may rely on the control.
    toggle.clicked.Connect(toggle, [&] { toggle.Object().DestroyNow(); });
    Tap(MiddleOf("Sound"));
    EXPECT_FALSE(Scene::Find("Sound"));
}

TEST_F(ControlsTest, ADragScrollsInPlaceOfClickingAndGlidesToTheEnd) {
    OpenCanvas(R"(
      View:
        RectTransform: {size: [400, 200]}
        ScrollView: {content: Content}
        children:
          Content: {RectTransform: {anchor: stretch-left, size: 1400}, Button: {}}
      Bar: {RectTransform: {}, Scrollbar: {view: View}}
)");
    CountClicksOf("Content");
    Scrollbar& bar = ComponentOn<Scrollbar>("Bar");
    // The view reaches from x = 760 to 1160. Content extends past 1200, but the part outside the
    // view must not take touches.
    Tap({1200, 540});
    EXPECT_EQ(TakeClicks(), 0) << "clipped";

    Touch(Kind::PointerDown, {1100, 540});
    Touch(Kind::PointerMove, {900, 570});
    // The drag of 200 to the left moves the content from 760 to 560. The 30 upward are ignored, as
    // y stays at 440.
    EXPECT_THAT(ScreenRectOf("Content"), IsRect(560, 440, 1400, 200));
    Touch(Kind::PointerUp, {900, 570});
    RunSeconds(3);
    EXPECT_EQ(TakeClicks(), 0);
    EXPECT_FLOAT_EQ(bar.value(), 1);

    bar.SetValue(0.5f);
    Post({.kind = Kind::Wheel, .position = {960, 540}, .notches = 1});
    Tap({960, 540});
    // The content can travel 1400 - 400 = 1000 units. One notch moves it by 140 of them, from 0.5
    // to 0.36. The tap must click again now that no drag is under way.
    EXPECT_NEAR(bar.value(), 0.36f, 1e-4f);
    EXPECT_EQ(TakeClicks(), 1);
}

TEST_F(ControlsTest, ATextEntryCountsCharactersAndKeepsTheKeysToItself) {
    const Ref<TextEntry> entry = TextEntry::Open("Old", 4);
    // Typing replaces "Old". The tab is dropped and the limit of 4 keeps "Aññé", which is 7 bytes
    // in UTF-8, so characters are what counts. Backspace then removes the whole é.
    Post({.kind = Kind::Text, .text = "Añ\tñéxyz"});
    Post({.kind = Kind::KeyDown, .key = Key::Backspace});
    RunFrames();
    EXPECT_EQ(entry->text(), "Aññ");
    EXPECT_FALSE(Input::KeyHeld(Key::Backspace));
    Tap(MiddleOf("OK"));
    EXPECT_EQ(entry->status(), TextEntry::Status::Done);

    const Ref<TextEntry> second = TextEntry::Open("Old", 4);
    Post({.kind = Kind::KeyDown, .key = Key::Escape});
    RunFrames();
    // Closing by Escape must also give the keyboard back, or the game would stay deaf to keys.
    EXPECT_EQ(second->status(), TextEntry::Status::Canceled);
    EXPECT_FALSE(Service<InputSystem>().IsKeyboardCaptured());
}

TEST_F(ControlsTest, TouchControlsFeedTheDeviceFromFingersAndKeysWhileTheyAreOn) {
    OpenScene("objects: {Controls: {base: UI/TouchControls}}");
    const InputDevice& device = Input::TouchDevice();
    TouchStick& aim = ComponentOn<TouchStick>("AimStick");
    // This finger is already down and dragged upward when the controls are switched on. It must
    // then drive the left stick without being lifted first.
    Touch(Kind::PointerDown, {400, 400}, 1);
    Touch(Kind::PointerMove, {400, 900}, 1);
    EXPECT_FALSE(device.leftStick.IsActive());

    TouchControls::SetOn(true);
    Touch(Kind::PointerDown, MiddleOf("SkillButton"), 2);
    EXPECT_EQ(device.leftStick.Value(), Vec2(0, 1));
    EXPECT_TRUE(device.action1.WasPressed());
    // A finger resting on the middle of the stick holds it but gives no direction, so the device's
    // stick stays inactive. A frame later action1 is still held but no longer newly pressed.
    Touch(Kind::PointerDown, aim.ScreenCenter(), 3);
    EXPECT_TRUE(device.action1.IsHeld() && !device.action1.WasPressed());
    EXPECT_TRUE(aim.IsHeld() && !device.rightStick.IsActive());

    Service<InputSystem>().ReleaseAll();
    // Down and up arrive in the same frame. The press must still show for that one frame and be
    // gone in the next.
    Post({.kind = Kind::KeyDown, .key = Key::Left});
    Post({.kind = Kind::KeyUp, .key = Key::Left});
    RunFrames();
    EXPECT_FALSE(device.action1.IsHeld() || aim.IsHeld());
    EXPECT_EQ(device.leftStick.Value(), Vec2(-1, 0)) << "a press shorter than a frame";
    RunFrames();
    EXPECT_FALSE(device.leftStick.IsActive());
}

TEST_F(ControlsTest, AGuiButtonTakesTheTouchFromTheCanvasUnderIt) {
    OpenCanvas("      All: {Button: {}}");
    CountClicksOf("All");
    // The button is described anew with each call and reports a click from the call itself, so it
    // is called once before the touch and after each step. Its rectangle counts from the top while
    // touches count from the bottom: y = 1060 is 20 below the top of a screen 1080 high.
    const auto button = [] { return Gui::Button({0, 0, 100, 50}, "TOP"); };
    EXPECT_FALSE(button());
    Touch(Kind::PointerDown, {50, 1060});
    EXPECT_FALSE(button());
    Touch(Kind::PointerUp, {50, 1060});
    EXPECT_TRUE(button());
    EXPECT_EQ(TakeClicks(), 0);
}

}  // namespace
}  // namespace smudgery
