/*
 * Turns SDL's events into the input of a frame. BeginFrame runs ahead of InputSystem's own, as its
 * order is one lower, so what is posted here can take effect in the same frame. Mouse, finger, key
 * and text events go through InputSystem's queue. Controllers skip it: events only collect their
 * presses, and Poll then feeds sticks and buttons straight into the InputDevice that InputSystem
 * handed out on arrival. Window events pause the engine, resume it or release all input.
 */
#include "engine/input/DesktopInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace smudgery {
namespace {

using Kind = InputEvent::Kind;

// The mouse posts the same pointer events as a finger, under an id of its own.
constexpr int64_t kMousePointer = -1;
constexpr float kStickDeadZone = 0.2f;

// Unlisted keys become Key::Other, which never reads as held, though its events are still posted.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_d: return Key::D;
        case SDLK_i: return Key::I;
        case SDLK_a: return Key::A;
        case SDLK_p: return Key::P;
        case SDLK_s: return Key::S;
        case SDLK_w: return Key::W;
        case SDLK_1:
        case SDLK_KP_1: return Key::Digit1;
        case SDLK_2:
        case SDLK_KP_2: return Key::Digit2;
        case SDLK_LSHIFT: return Key::LeftShift;
        default: return Key::Other;
    }
}

Vec2 ScreenPoint(int x, int y) {
    // Looks the window up without creating one. The fallback flips y, which SDL counts from the
    // top: at height 600, y = 100 becomes 500.
    const Window* window = FindService<Window>();
    return window ? window->ToScreenPoint(Vec2(x, y)) : Vec2(x, Screen::Height() - y);
}

InputEvent FingerEvent(Kind kind, const SDL_TouchFingerEvent& finger) {
    // SDL gives a finger's place as fractions of the window, with y down. On a screen of 800 by
    // 600, (0.25, 0.1) becomes (200, 540).
    return {.kind = kind, .pointer = finger.fingerId, .position = Vec2(finger.x, 1 - finger.y) * Vec2(Screen::Size())};
}

}  // namespace

struct DesktopInput::Controller {
    /// Brings the device up to date, and tells whether the player is using it.
    bool Poll() const {
        bool used = false;
        const auto stick = [&](InputStick& target, SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
            // SDL's y axis points down, hence the minus. An axis can reach -32768, slightly beyond
            // the divisor of 32767; Feed clamps the excess.
            const Vec2 raw(SDL_GameControllerGetAxis(native.get(), x), -SDL_GameControllerGetAxis(native.get(), y));
            target.Feed(raw / static_cast<float>(SDL_JOYSTICK_AXIS_MAX), kStickDeadZone);
            used |= target.IsActive();
        };
        const auto button = [&](InputButton& target, SDL_GameControllerButton source) {
            const bool held = SDL_GameControllerGetButton(native.get(), source) != 0 ||
                              std::ranges::count(pressedSincePoll, source) > 0;
            target.Feed(held);
            used |= held;
        };
        stick(device->leftStick, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
        stick(device->rightStick, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
        button(device->action1, SDL_CONTROLLER_BUTTON_A);
        button(device->action2, SDL_CONTROLLER_BUTTON_B);
        button(device->back, SDL_CONTROLLER_BUTTON_B);
        button(device->rightBumper, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        button(device->dpadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        button(device->dpadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        return used;
    }

    std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)> native;
    int instanceId;
    InputDevice* device;
    /// So that a press which is over before the frame begins still counts.
    std::vector<int> pressedSincePoll;
};

std::optional<Key> DesktopInput::KeyNamed(const std::string& name) {
    // SDL's own name for this key is "Return", so "Enter" needs a case of its own.
    const SDL_Keycode code =
        SDL_strcasecmp(name.c_str(), "Enter") == 0 ? SDLK_RETURN : SDL_GetKeyFromName(name.c_str());
    // A key that SDL knows but KeyOf doesn't list gives Key::Other, not an empty result.
    if (code != SDLK_UNKNOWN) return KeyOf(code);
    // The keyboard's names need a window; ours don't.
    for (const std::string_view member : kEnumNames<Key>) {
        if (SDL_strcasecmp(name.c_str(), std::string(member).c_str()) == 0) return ParseEnum<Key>(member);
    }
    return std::nullopt;
}

DesktopInput::DesktopInput() {
    // The mouse already is a finger here, so neither may stand in for the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window the focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    m_hasControllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_hasControllers) Log::Warning("No game controllers: {}", SDL_GetError());
}

DesktopInput::~DesktopInput() {
    // The controllers have to be closed before their subsystem shuts down.
    m_controllers.clear();
    if (m_hasControllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DesktopInput::BeginFrame() {
    SyncTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Comes after the event loop, which has by then attached new controllers, dropped unplugged
    // ones and collected the presses.
    for (Controller& controller : m_controllers) {
        if (controller.Poll()) m_input.MarkActive(*controller.device);
        // Without this, a single tap would read as held in every later frame.
        controller.pressedSincePoll.clear();
    }
}

void DesktopInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Engine::RequestQuit(); break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: HandleMouse(event); break;
        case SDL_FINGERDOWN: m_input.Post(FingerEvent(Kind::PointerDown, event.tfinger)); break;
        case SDL_FINGERMOTION: m_input.Post(FingerEvent(Kind::PointerMove, event.tfinger)); break;
        case SDL_FINGERUP: m_input.Post(FingerEvent(Kind::PointerUp, event.tfinger)); break;
        // SDL repeats this event while a key is held. The repeats show among the frame's events
        // but leave the key's state alone.
        case SDL_KEYDOWN: m_input.Post({.kind = Kind::KeyDown, .key = KeyOf(event.key.keysym.sym)}); break;
        case SDL_KEYUP: m_input.Post({.kind = Kind::KeyUp, .key = KeyOf(event.key.keysym.sym)}); break;
        case SDL_TEXTINPUT: m_input.Post({.kind = Kind::Text, .text = event.text.text}); break;
        // SDL passes a device index here but an instance id on removal, so the two calls take
        // different kinds of number.
        case SDL_CONTROLLERDEVICEADDED: Attach(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: Detach(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
            for (Controller& controller : m_controllers) {
                if (controller.instanceId == event.cbutton.which)
                    controller.pressedSincePoll.push_back(event.cbutton.button);
            }
            break;
        default: break;
    }
}

void DesktopInput::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: Engine::SetPaused(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: Engine::SetPaused(false); break;
        // A key or button let go while another window has the focus may not be reported here, so
        // nothing may stay held.
        case SDL_WINDOWEVENT_FOCUS_LOST: m_input.ReleaseAll(); break;
        default: break;
    }
}

void DesktopInput::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        // The wheel event takes the last known mouse position. Sideways turns count too, with
        // right as negative: preciseX = 1 alone gives -1 notch.
        m_input.Post(
            {.kind = Kind::Wheel, .position = m_mouse, .notches = event.wheel.preciseY - event.wheel.preciseX});
    } else if (event.type == SDL_MOUSEMOTION) {
        m_mouse = ScreenPoint(event.motion.x, event.motion.y);
        m_input.Post({Kind::PointerMove, kMousePointer, m_mouse});
    } else if (event.button.button == SDL_BUTTON_MIDDLE) {
        // Posted as a key, the middle button neither presses a pointer nor makes touch the active
        // device.
        m_input.Post(
            {.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::KeyDown : Kind::KeyUp, .key = Key::MouseMiddle});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        m_mouse = ScreenPoint(event.button.x, event.button.y);
        m_input.Post({event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, kMousePointer, m_mouse});
    }
}

void DesktopInput::Attach(int deviceIndex) {
    const int instanceId = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A device that is announced twice must not take up a second InputDevice.
    if (std::ranges::count(m_controllers, instanceId, &Controller::instanceId) > 0) return;
    if (SDL_GameController* native = SDL_GameControllerOpen(deviceIndex)) {
        m_controllers.push_back({{native, SDL_GameControllerClose}, instanceId, &m_input.AttachController()});
    }
}

void DesktopInput::Detach(int instanceId) {
    const auto controller = std::ranges::find(m_controllers, instanceId, &Controller::instanceId);
    if (controller == m_controllers.end()) return;
    // Has to come before the erase, which destroys the entry that holds the device pointer.
    m_input.Detach(*controller->device);
    m_controllers.erase(controller);
}

// SDL reports typed text only while its text input is on, so that is kept in step with the capture
// of the keyboard.
void DesktopInput::SyncTextInput() const {
    const bool wanted = m_input.IsKeyboardCaptured();
    // This runs in every frame, so SDL is called only on a change.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace smudgery
