/*
 * Turns the state of one input device into the fields that the character reads. In each frame
 * OnFrame picks the device, clears the one-frame events, lets ReadController or ReadTouch do what
 * is special to the device, and then reads movement, aim and skill in the same way for both. The
 * order matters, because ReadSkill may overrule the aim and the tap that earlier steps have set.
 * Once the match is over, input is let go of and nothing more is read.
 */
#include "characters/input/PlayerInputController.h"

#include "app/Bus.h"
#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/touch/TouchControl.h"
#include "engine/ui/touch/TouchControls.h"
#include "match/GameManager.h"

namespace smudgery {

static const Registration<PlayerInputController> registration;

void PlayerInputController::Describe(Schema<PlayerInputController>& schema) {
    schema.Field("m_player", &PlayerInputController::m_player)
        .Field("m_inputIndex", &PlayerInputController::m_inputIndex)
        .Field("m_cameraReference", &PlayerInputController::m_cameraReference)
        .Field("tapTime", &PlayerInputController::tapTime);
    schema.Field("m_touchMoveStick", &PlayerInputController::m_touchMoveStick)
        .Field("m_touchAimStick", &PlayerInputController::m_touchAimStick)
        .Field("m_touchSkillButton", &PlayerInputController::m_touchSkillButton)
        .Field("m_touchItemButton", &PlayerInputController::m_touchItemButton)
        .Field("m_aimRingSprite", &PlayerInputController::m_aimRingSprite)
        .Field("m_questionItem", &PlayerInputController::m_questionItem)
        .Field("m_mask", &PlayerInputController::m_mask)
        .Field("m_maskColor", &PlayerInputController::m_maskColor)
        .Field("m_maskScale", &PlayerInputController::m_maskScale)
        .Field("m_skillReadyMark", &PlayerInputController::m_skillReadyMark);
}

void PlayerInputController::SomeInputDone() {
    // The exchange returns the old flag while setting it, so the event goes out on the first call
    // only.
    if (!std::exchange(m_firstInputReported, true)) Bus::Broadcast(BroadcastEventType::GAME_PLAYER_FIRST_INPUT);
}

Vec3 PlayerInputController::TransformUIDirection(float x, float y) const {
    const SceneObject& camera = m_cameraReference->Object();
    // The camera's axes are flattened and then normalized, so a camera that looks down at a slant
    // does not shorten the forward part. The stick's own length carries over to the result.
    return Normalized(WithY(camera.Right(), 0)) * x + Normalized(WithY(camera.Forward(), 0)) * y;
}

void PlayerInputController::OnFrame() {
    if (GameManager::instance->isMatchOver()) {
        TouchControls::SetOn(false);
        return LetGo();
    }

    InputDevice& device = ChooseDevice();
    // A switch lets go of everything, so it has to come before the new device is read.
    if (&device != m_device) SwitchDevice(device);
    // These events last one frame, so they are cleared before the readers below may set them
    // again.
    m_aimTapEvent = m_useSkill = m_useItem = false;
    device.action2.SetEnabled(false);

    if (device.kind == InputDevice::Kind::Controller) ReadController(device);
    if (device.kind == InputDevice::Kind::Touch) ReadTouch(device);
    ReadMove(device);
    ReadAim(device);
    ReadSkill(device);

    if (m_player && m_inputIndex == 0) ShowButtons();
}

void PlayerInputController::OnPause(bool paused) {
    if (paused) LetGo();
}

void PlayerInputController::LetGo() {
    stickIsActive = m_moveDirectionPressed = m_aimPressed = m_aimTapEvent = m_useSkill = false;
    // Without an aim, the end of aiming throws nothing.
    ClearAim();
}

InputDevice& PlayerInputController::ChooseDevice() const {
    // Among several players an unplugged controller keeps its place, or the next one would change characters.
    const bool shared = GameManager::instance->m_localMultiplayer;
    int controllers = 0;
    for (InputDevice* device : Input::Devices()) {
        if (device->kind != InputDevice::Kind::Controller || !(device->attached || shared)) continue;
        // Counts controllers in list order up to this player's place. In a shared match with the
        // first controller unplugged, that one still counts as 0, so the player with index 1 keeps
        // the second. If the player's own controller is the unplugged one, the count moves past
        // the index and the fallback below applies.
        if (controllers++ == m_inputIndex && device->attached) return *device;
    }
    // Later players without a controller get no input, as the touch screen is the first player's.
    if (m_inputIndex > 0) return Input::NullDevice();
    return shared ? Input::TouchDevice() : Input::ActiveDevice();
}

void PlayerInputController::SwitchDevice(const InputDevice& device) {
    // The very first choice of a device has none before it and so does not count as coming back to
    // touch.
    const bool backToTouch = m_device && device.kind == InputDevice::Kind::Touch;
    if (backToTouch && GameManager::instance->IsPlaying()) TouchControls::SetOn(true);
    m_device = &device;
    LetGo();
}

void PlayerInputController::ReadController(const InputDevice& device) {
    // The touch controls are the first player's, who may need them while the others have controllers.
    if (GameManager::instance->m_localMultiplayer && m_inputIndex <= 0) {
        TouchControls::SetOn(false);
    } else if (m_touchMoveStick) {
        m_touchMoveStick->SetEnabled(false);
    }
    m_aimTapEvent = device.rightBumper.WasPressed();
    // An aim that has been let go of must not steer the next item.
    if (m_aimTapEvent && !m_aimPressed) ClearAim();
}

void PlayerInputController::ReadTouch(const InputDevice& device) {
    if (m_touchMoveStick) m_touchMoveStick->SetEnabled(true);
    // Letting go also clears stickIsActive, so a cancelled touch is not taken for a quick release
    // and thus a tap.
    if (Input::TouchCancelled()) return LetGo();

    const bool held = m_touchAimStick && m_touchAimStick->IsHeld();
    // A finger that comes back to the middle of the stick calls the throw off.
    if (held && !device.rightStick.IsActive()) ClearAim();
    // Compares with the frame before, so the code below runs only when the stick is taken or
    // released. With a tapTime of 0.25, a stick taken at 3.0 s and released at 3.2 s is a tap;
    // released at 3.4 s it is not.
    if (held == std::exchange(stickIsActive, held)) return;
    if (held) {
        tapStart = Time::Now();
    } else if (Time::Now() - tapStart < tapTime) {
        m_aimTapEvent = true;
        ClearAim();
    }
}

void PlayerInputController::ReadMove(const InputDevice& device) {
    m_moveDirectionPressed = device.leftStick.IsActive();
    const Vec3 direction = TransformUIDirection(device.leftStick.Value().x, device.leftStick.Value().y);
    m_moveDirectionX = direction.x;
    m_moveDirectionZ = direction.z;
}

// Aiming and the skill button lock each other out, so that one touch never uses both the item and the skill.

void PlayerInputController::ReadAim(InputDevice& device) {
    // ReadSkill runs later, so m_skillHeld is still the value from the frame before.
    m_aimPressed = device.rightStick.IsActive() && !m_skillHeld;
    device.action1.SetEnabled(!m_aimPressed);
    // The direction stays as it was last aimed, so that it can still be read once the stick has
    // been let go of.
    if (!m_aimPressed) return;
    const Vec3 direction = TransformUIDirection(device.rightStick.Value().x, device.rightStick.Value().y);
    m_aimDirectionX = direction.x;
    m_aimDirectionZ = direction.z;
}

void PlayerInputController::ReadSkill(const InputDevice& device) {
    m_useSkill = device.action1.WasPressed();
    m_skillHeld = device.action1.IsHeld();
    // When aim and skill begin in the same frame, ReadAim has already accepted the aim. Dropping
    // it here lets the skill win.
    if (m_skillHeld) m_aimPressed = m_aimTapEvent = false;
    if (m_touchAimStick) m_touchAimStick->SetEnabled(!m_skillHeld);
}

}  // namespace smudgery
