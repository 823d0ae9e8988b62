#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"

union SDL_Event;

namespace smudgery {

/// The event pump: passes on the window's mouse, fingers and keys and the game controllers, pauses the game while the
/// window is minimised, and asks to quit when it is closed.
class DesktopInput : public System {
public:
    /// Starts the pump for the rest of the run.
    static void Open() { Service<DesktopInput>(); }

    /// The key that a keyboard calls so ("Up", "Space", "i"), in any case; nothing when there is none.
    static std::optional<Key> KeyNamed(const std::string& name);

    DesktopInput();
    ~DesktopInput() override;

private:
    struct Controller;

    int Order() const override { return InputSystem::kOrder - 1; }
    void BeginFrame() override;

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void Attach(int deviceIndex);
    void Detach(int instanceId);
    void SyncTextInput() const;

    InputSystem& m_input = Service<InputSystem>();
    std::vector<Controller> m_controllers;
    Vec2 m_mouse;
    bool m_hasControllers = false;
};

}  // namespace smudgery
