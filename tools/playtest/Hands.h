#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/touch/TouchControl.h"

namespace smudgery {

class Playthrough;

/// The player's fingers. Each gesture posts input events, and runs the frames in which the game sees them.
class Hands {
public:
    explicit Hands(Playthrough& game) : m_game(game) {}

    void Tap(Vec2 point);
    /// The finger comes to rest before it lifts, so that nothing glides on.
    void Drag(Vec2 from, Vec2 offset);
    void TurnWheel(Vec2 point, float notches);

    // These three throw in a scene without such a control, and where something covers one that is on. While it is
    // hidden they do nothing, like a player's thumb.
    void HoldStick(TouchStick::Target target, Vec2 deflection);
    void TapSkillButton();
    void TapAimStick();

    void PressKey(Key key);
    /// Presses these buttons together on a game controller, which it plugs in first. The controller is then the device
    /// in use, until the next touch.
    void PressPadButtons(std::span<InputButton InputDevice::*const> buttons);
    /// A controller's buttons by name, with what each feeds. B feeds the screens' button as well, as on the desktop.
    static const std::map<std::string, std::vector<InputButton InputDevice::*>, std::less<>> kPadButtons;
    /// Throws when no text entry is open.
    void Type(const std::string& text);

private:
    void TapTouchControl(const TouchControl& control, Vec2 point);

    Playthrough& m_game;
    /// By stick: where its finger landed, while that is down.
    std::array<std::optional<Vec2>, 2> m_stickStarts;
    InputDevice* m_pad = nullptr;
};

}  // namespace smudgery
