/*
 * Puts the state of the character's item, skill and saved items on the touch controls. ShowButtons
 * calls one method for each control that is assigned, and each hides its control when there is
 * nothing to show. The item and the skill also get a recharge overlay, made the first time it is
 * needed and eased toward the cooldown from then on.
 */
#include "characters/input/PlayerInputController.h"

#include "characters/Player.h"
#include "characters/skills/Skill.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/touch/TouchControl.h"

namespace smudgery {

namespace {

// At 60 frames a second the overlay closes about a sixth of the remaining gap in each frame.
constexpr float kMaskRate = 10;
/// Large enough to make a disc of any control.
constexpr float kMaskRadius = 1000;

}  // namespace

void PlayerInputController::ShowButtons() {
    if (m_touchAimStick) ShowItem();
    if (m_touchSkillButton) ShowSkill();
    if (m_touchItemButton) ShowSavedItem();
}

void PlayerInputController::ShowItem() {
    const Ref<Skill> item = m_player->item();
    m_touchAimStick->Object().SetActive(static_cast<bool>(item));
    if (!item) return;
    if (m_aimRingSprite) m_touchAimStick->ring.SetSprite(m_aimRingSprite);
    m_touchAimStick->knob.SetSprite(item->IsAvailable() ? item->m_sprite : m_questionItem);
    if (!m_questionItemMask) m_questionItemMask = GenerateSpriteMask(*m_touchAimStick->knob.image);
    UpdateSkillButtonMask(*item, *m_questionItemMask);
}

void PlayerInputController::ShowSkill() {
    const Ref<Skill> skill = m_player->skill();
    // A character with m_mudEnabled set has its skill button hidden even though it still holds the
    // skill.
    const bool shown = skill && !m_player->m_mudEnabled;
    m_touchSkillButton->Object().SetActive(shown);
    if (!shown) return;
    m_touchSkillButton->button.SetSprite(skill->IsAvailable() ? skill->m_sprite : skill->m_spriteLoading);
    if (m_skillReadyMark) m_skillReadyMark->SetActive(skill->IsAvailable());
    if (!m_skillButtonMask) m_skillButtonMask = GenerateSpriteMask(*m_touchSkillButton->button.image);
    UpdateSkillButtonMask(*skill, *m_skillButtonMask);
    // The button moves when the screen turns.
    LocateSkillButton();
}

void PlayerInputController::ShowSavedItem() {
    const Ref<Skill> saved = m_player->savedItems().front();
    m_touchItemButton->Object().SetActive(static_cast<bool>(saved));
    if (saved) m_touchItemButton->button.SetSprite(saved->m_sprite);
}

void PlayerInputController::LocateSkillButton() {
    if (m_touchSkillButton) m_skillButtonPosition = Vec3(m_touchSkillButton->ScreenCenter(), 0);
}

Image& PlayerInputController::GenerateSpriteMask(const Image& image) const {
    SceneObject& object = SceneObject::Create("Mask", image.Object());
    object.SetLayer(image.Object().Layer());
    object.SetLocalScale(Vec3(m_maskScale));
    Image& mask = object.Add<Image>();
    mask.SetSprite(m_mask);
    mask.SetColor(m_maskColor);
    // The overlay lies on top of the control and would otherwise take the touches meant for it.
    mask.touchable = false;
    mask.SetRadius(kMaskRadius);
    mask.SetFillDirection(Image::FillDirection::clockwise);
    mask.SetFillAmount(0);
    return mask;
}

void PlayerInputController::UpdateSkillButtonMask(const Skill& skill, Image& mask) {
    // The overlay shows what is left to recharge: a cooldown delta of 0.25 eases the fill toward
    // 0.75, and a full one toward 0.
    mask.SetFillAmount(Lerp(mask.fillAmount(), 1 - skill.GetCooldownDelta(), Time::Delta() * kMaskRate));
}

void PlayerInputController::SetAlpha(TouchSprite& sprite, float alpha) {
    sprite.idleColor.a = sprite.busyColor.a = alpha;
}

}  // namespace smudgery
