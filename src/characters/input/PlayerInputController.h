#pragma once

#include "characters/input/APlayerInputController.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace smudgery {

class Camera;
class Image;
class Player;
class Skill;
class TouchButton;
class TouchStick;
struct InputDevice;
struct TouchSprite;

/// A human's input, from the on-screen controls or a game controller. It also keeps the on-screen item and skill
/// buttons in step with the character.
class PlayerInputController : public APlayerInputController {
public:
    static void Describe(Schema<PlayerInputController>& schema);

    void SomeInputDone() override;

    /// The direction on the ground that a stick's deflection points to on screen.
    Vec3 TransformUIDirection(float x, float y) const;
    /// Eases the overlay toward how far the skill has recharged; it is empty unless the skill is recharging.
    static void UpdateSkillButtonMask(const Skill& skill, Image& mask);
    /// Lays a recharge overlay over a control's image.
    Image& GenerateSpriteMask(const Image& image) const;
    static void SetAlpha(TouchSprite& sprite, float alpha);

    Ref<Camera> m_cameraReference;
    Ref<Player> m_player;
    /// 0 for the first player, on touch or the first controller; n for the controller after n others.
    int m_inputIndex = 0;
    /// In screen pixels.
    Vec3 m_skillButtonPosition;

private:
    void OnFirstFrame() override { LocateSkillButton(); }
    void OnFrame() override;
    void OnPause(bool paused) override;

    void LetGo();
    void ClearAim() { m_aimDirectionX = m_aimDirectionZ = 0; }
    InputDevice& ChooseDevice() const;
    void SwitchDevice(const InputDevice& device);
    void ReadController(const InputDevice& device);
    void ReadTouch(const InputDevice& device);
    void ReadMove(const InputDevice& device);
    void ReadAim(InputDevice& device);
    void ReadSkill(const InputDevice& device);

    // PlayerInputButtons.cpp.
    void LocateSkillButton();
    void ShowButtons();
    void ShowItem();
    void ShowSkill();
    void ShowSavedItem();

    Ref<TouchStick> m_touchMoveStick;
    /// Also the item's button.
    Ref<TouchStick> m_touchAimStick;
    Ref<TouchButton> m_touchSkillButton;
    /// Only shows the next saved item.
    Ref<TouchButton> m_touchItemButton;
    Sprite m_aimRingSprite;
    /// On the aim stick's knob while the item is not ready.
    Sprite m_questionItem;
    /// The picture of a recharge overlay; a plain disc without one.
    Sprite m_mask;
    Color m_maskColor{1, 0.92f, 0.016f, 1};
    /// The overlay's size as a multiple of the image it lies over.
    float m_maskScale = 1;
    /// Lights the skill button up while the skill can be used.
    Ref<SceneObject> m_skillReadyMark;
    /// The longest hold of the aim stick that counts as a tap.
    float tapTime = 0.25f;

    Ref<Image> m_questionItemMask;
    Ref<Image> m_skillButtonMask;
    const InputDevice* m_device = nullptr;
    bool m_skillHeld = false;
    bool stickIsActive = false;
    float tapStart = 0;
    bool m_firstInputReported = false;
};

}  // namespace smudgery
