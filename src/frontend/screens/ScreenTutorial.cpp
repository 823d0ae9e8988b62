/*
 * Runs the card that explains a mode, either before a match or in the mode picker. With a match
 * present, OnFirstFrame takes over its mode, and hides the card if it isn't due or reveals the
 * controls after a delay. Without one, the card stays as it was set up, and SetInfoConfig gives it
 * the picker's look. Play and Back both record the mode as seen, which is what IsDue asks about
 * later.
 */
#include "frontend/screens/ScreenTutorial.h"

#include "app/FlowManager.h"
#include "engine/assets/Schema.h"
#include "frontend/screens/ScreenLoading.h"
#include "match/GameManager.h"
#include "profile/ProfileManager.h"

namespace smudgery {

static const Registration<ScreenTutorial> registration;

void ScreenTutorial::Describe(Schema<ScreenTutorial>& schema) {
    schema.Field("m_info", &ScreenTutorial::m_info)
        .Field("m_unlock", &ScreenTutorial::m_unlock)
        .Field("m_unlockTittle", &ScreenTutorial::m_unlockTittle)
        .Field("m_buttonTutorialDelay", &ScreenTutorial::m_buttonTutorialDelay)
        .Field("m_gameMode", &ScreenTutorial::m_gameMode)
        .Action("OnButtonGotItPressed", &ScreenTutorial::OnButtonGotItPressed)
        .Action("OnButtonPlayPressed", &ScreenTutorial::OnButtonPlayPressed)
        .Action("OnButtonBackPressed", &ScreenTutorial::OnButtonBackPressed);
}

bool ScreenTutorial::IsDue(GameMode gameMode) {
    // In a tutorial scene the card is due however often it was seen. The match must exist before
    // this is called.
    return GameManager::instance->m_isTutorialScene || !ProfileManager::Profile().HasSeenTutorial(gameMode);
}

void ScreenTutorial::OnFirstFrame() {
    // There is no match behind the picker's card, so its own mode and look stay.
    if (!GameManager::instance) return;
    // The loading screen waits by the match's mode. A card that went by another could leave it waiting for ever.
    m_gameMode = GameManager::instance->m_gamemode;
    if (!IsDue(m_gameMode)) {
        Object().SetActive(false);
        return;
    }
    m_info->SetActive(false);
    m_unlock->SetActive(false);
    m_unlockTittle->SetActive(true);
    StartRoutine(ShowControlsLater());
}

Routine ScreenTutorial::ShowControlsLater() {
    // The title shows at once and the controls follow, after 0.7 seconds unless the scene sets
    // another delay.
    co_await Seconds{m_buttonTutorialDelay};
    m_unlock->SetActive(true);
}

void ScreenTutorial::SetInfoConfig() {
    m_unlock->SetActive(false);
    m_unlockTittle->SetActive(false);
    m_info->SetActive(true);
}

void ScreenTutorial::OnButtonPlayPressed() {
    ProfileManager::Profile().AddSeenTutorial(m_gameMode);
    // A card that doesn't lie on a loading screen has nothing to start and just closes.
    if (const Ref<ScreenLoading> loading = Object().GetInParents<ScreenLoading>()) loading->StartLoading();
    Object().SetActive(false);
}

void ScreenTutorial::OnButtonBackPressed() {
    ProfileManager::Profile().AddSeenTutorial(m_gameMode);
    FlowManager& flow = FlowManager::Instance();
    // A lesson opened from the menu leads back there; the first run's lessons and the modes' cards lead to the road.
    if (GameManager::instance && GameManager::instance->m_isTutorialScene && flow.m_lessonsFromMenu) {
        flow.GoToMainMenu(true);
    } else {
        flow.GoToTrophyRoad(true);
    }
}

}  // namespace smudgery
