#include "engine/input/DesktopInput.h"

#include <SDL.h>

#include "support/EngineTest.h"

namespace smudgery {
namespace {

class DesktopInputTest : public EngineTest {
protected:
    DesktopInputTest() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        DesktopInput::Open();
        RunFrames();
    }

    static int PlugIn() {
        return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        RunFrames();
    }
    void SendToWindow(SDL_WindowEventID what) {
        Send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
    }
};

TEST_F(DesktopInputTest, ControllersComeAndGo) {
    const int index = PlugIn();
    RunFrames();
    const InputDevice& pad = *Input::Devices().back();
    ASSERT_EQ(pad.kind, InputDevice::Kind::Controller);
    EXPECT_EQ(&Input::ActiveDevice(), &Input::TouchDevice());

    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    RunFrames();
    EXPECT_NEAR(pad.leftStick.Value().y, 1, 1e-3f);
    EXPECT_TRUE(pad.action1.WasPressed());
    EXPECT_EQ(&Input::ActiveDevice(), &pad);

    SDL_JoystickDetachVirtual(index);
    RunFrames();
    EXPECT_FALSE(pad.attached || pad.leftStick.IsActive() || pad.action1.IsHeld());
    EXPECT_EQ(&Input::ActiveDevice(), &Input::TouchDevice());

    PlugIn();
    RunFrames();
    EXPECT_TRUE(pad.attached);
}

TEST_F(DesktopInputTest, TheWindowLetsGoPausesAndQuits) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_UP}}});
    EXPECT_TRUE(Input::KeyPressed(Key::Up));
    SendToWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(Input::KeyHeld(Key::Up));

    SendToWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(Engine::IsPaused());
    SendToWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(Engine::IsPaused());

    Send({.type = SDL_QUIT});
    EXPECT_TRUE(Engine::QuitRequested());
}

}  // namespace
}  // namespace smudgery
