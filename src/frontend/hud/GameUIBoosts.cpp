#include <array>

#include "arena/GrassManager.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "frontend/hud/BoostUI.h"
#include "frontend/hud/GameUI.h"
#include "match/GameManager.h"
#include "match/boosts/BoostManager.h"

namespace smudgery {
namespace {

constexpr float kOfferGap = 30;
constexpr Vec3 kInfoScale{0.6f, 0.6f, 1};

/// What picks the boost in each place of the offer, left to right. The offer holds two; places past these are tapped.
struct PickButton {
    Key key;
    const char* keyName;
    InputButton InputDevice::*padButton;
};
constexpr std::array kPickButtons = {PickButton{Key::Digit1, "1", &InputDevice::dpadLeft},
                                     PickButton{Key::Digit2, "2", &InputDevice::dpadRight}};

RectTransform& AddIcon(const SceneObject& prefab, SceneObject& anchor, Vec2 shift) {
    RectTransform& icon = *prefab.Instantiate(anchor).Get<RectTransform>();
    icon.SetAnchoredPosition(icon.anchoredPosition() + shift);
    return icon;
}

/// Puts one boost on each icon below the anchor, and hides the icons that are left over.
void FillIcons(const SceneObject& anchor, const GameUI::Boosts& boosts) {
    for (int i = 0; i < anchor.ChildCount(); ++i) {
        SceneObject& icon = anchor.Child(i);
        const bool used = i < std::ssize(boosts);
        if (used) {
            BoostUI& boostUI = *icon.Get<BoostUI>();
            boostUI.m_boost = boosts[i];
            boostUI.SetUpIcon();
        }
        icon.SetActive(used);
    }
}

}  // namespace

void GameUI::CreateBoostWidgets() {
    HideBoosts();
    // Without the template, whose failure to load has been reported, the match goes on with no boosts on offer.
    if (!BoostManager::instance || !m_boostPrefab) return;

    Vec2 shift;
    for (int i = 0; i < BoostManager::instance->m_boostBatchSize; ++i) {
        const RectTransform& icon = AddIcon(*m_boostPrefab, *m_boostAnchor, shift);
        icon.Get<Button>()->clicked.Connect(*this, [this, boostUI = icon.Get<BoostUI>()] { OnBoostPressed(boostUI); });
        shift.x += icon.width() + kOfferGap;
    }

    shift = {};
    for (size_t i = 0; i < GrassManager::instance->m_treeAreas.size(); ++i) {
        const RectTransform& icon = AddIcon(*m_boostPrefab, *m_boostInfoAnchor, shift);
        icon.Object().SetLocalScale(kInfoScale);
        icon.Get<BoostUI>()->HideCaption();
        shift.y -= icon.height();
    }
    UpdateBoostsInfo({});
}

void GameUI::ShowBoosts(const Boosts& boosts) {
    const bool nothingToPick = m_boostAnchor->ChildCount() == 0;
    if (nothingToPick || m_boostContainer->IsActiveSelf() || m_gameManager->isMatchOver()) return;
    FillIcons(*m_boostAnchor, boosts);
    m_boostContainer->SetActive(true);
}

void GameUI::UpdateBoostsInfo(const Boosts& boosts) { FillIcons(*m_boostInfoAnchor, boosts); }

void GameUI::ReadBoostButtons() {
    const InputDevice& device = Input::ActiveDevice();
    // A key pressed since the controller was last used counts, though the controller stays the device in use.
    const bool onKeys = Input::KeysInUse();
    const bool onPad = !onKeys && device.kind == InputDevice::Kind::Controller;
    const int places = std::min(m_boostAnchor->ChildCount(), static_cast<int>(kPickButtons.size()));
    for (int i = 0; i < places; ++i) {
        const Ref<BoostUI> boostUI = m_boostAnchor->Child(i).Get<BoostUI>();
        const PickButton& pick = kPickButtons[i];
        boostUI->ShowHint(onKeys ? pick.keyName : "", onPad ? i : BoostUI::kNoPadHint);
        if (boostUI->Object().IsActiveSelf() &&
            (Input::KeyPressed(pick.key) || (device.*pick.padButton).WasPressed())) {
            boostUI->Get<Button>()->Press();
            return;
        }
    }
}

void GameUI::OnBoostPressed(Ref<BoostUI> boostUI) {
    if (!boostUI) return;
    HideBoosts();
    BoostManager::instance->ApplyBoost(boostUI->m_boost);
}

}  // namespace smudgery
