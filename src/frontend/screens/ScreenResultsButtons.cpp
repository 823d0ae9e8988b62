/*
 * Decides which ways on a results screen offers, and runs the double-trophy offer with its
 * cool-down. OnFirstFrame hides the controls until ShowButtons picks the ones that fit, and
 * m_showDone lets those two run in either order. OnFrame polls the cool-down and changes the
 * offer's button when its state flips. The press handlers report or broadcast the choice where
 * needed and then leave through FlowManager.
 */
#include "frontend/screens/ScreenResultsButtons.h"

#include <fmt/core.h>

#include "app/Bus.h"
#include "app/FlowManager.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "frontend/TeamColors.h"
#include "frontend/screens/ScreenResultsBattleRoyale.h"
#include "match/GameConstants.h"
#include "match/GameManager.h"
#include "match/modes/BattleRoyaleController.h"
#include "profile/ProfileManager.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {

static const Registration<ScreenResultsButtons> registration;

void ScreenResultsButtons::Describe(Schema<ScreenResultsButtons>& schema) {
    schema.Field("m_nextButton", &ScreenResultsButtons::m_nextButton)
        .Field("m_tryAgainButton", &ScreenResultsButtons::m_tryAgainButton)
        .Field("m_playButton", &ScreenResultsButtons::m_playButton)
        .Field("m_menuButton", &ScreenResultsButtons::m_menuButton)
        .Field("m_doubleTrophyButton", &ScreenResultsButtons::m_doubleTrophyButton)
        .Field("m_doubleTrophyText", &ScreenResultsButtons::m_doubleTrophyText)
        .Field("m_nextInText", &ScreenResultsButtons::m_nextInText);
}

// Read once at creation, so a change to the profile later in the scene doesn't reach this copy.
void ScreenResultsButtons::OnCreate() { m_ftuxDone = ProfileManager::Profile().m_ftuxDone; }

void ScreenResultsButtons::OnFirstFrame() {
    // ShowButtons may already have run, and hiding the controls now would undo its choice.
    if (!m_showDone) {
        for (const Ref<SceneObject>& control : {m_nextButton, m_tryAgainButton, m_playButton, m_menuButton}) {
            control->SetActive(false);
        }
        m_doubleTrophyButton->Object().SetActive(false);
    }
    // Agrees with m_doubleTrophyActive, which starts false. OnFrame acts on a change alone, so the
    // two must start out equal.
    m_doubleTrophyButton->SetInteractable(false);
    // The text's own content is the prefix and the hours are appended to it, so a second run would
    // append them twice.
    m_nextInText->SetText(fmt::format("{}{}h", m_nextInText->text(), GameConstants::DOUBLE_TROPHY_TIMER));
    m_nextInText->Object().SetActive(false);
}

bool ScreenResultsButtons::MayOffer() const { return m_ftuxDone && !GameManager::instance->m_isTutorialScene; }

void ScreenResultsButtons::ShowButtons() {
    const GameManager& match = *GameManager::instance;
    const bool tutorial = match.m_isTutorialScene;
    const bool roadFinished = ProfileManager::Profile().m_trophyroadFinished;
    const bool won = match.gameResult() == GameResult::WIN;
    const Ref<BattleRoyaleController> royale = match.battleRoyaleController();
    // A null controller makes this false, and the offer then hangs on a win. A rank equal to
    // kGoodRanks no longer counts.
    const bool rankedWell = royale && royale->playerFinalRank() < ScreenResultsBattleRoyale::kGoodRanks;

    // In a tutorial the result picks either Next or Try Again. Elsewhere Next shows until the
    // trophy road is finished, when Play and Menu take over.
    m_nextButton->SetActive(tutorial ? won : !roadFinished);
    m_tryAgainButton->SetActive(tutorial && !won);
    m_playButton->SetActive(roadFinished);
    m_menuButton->SetActive(roadFinished);
    m_doubleTrophyButton->Object().SetActive(MayOffer() && (won || rankedWell));
    m_showDone = true;
}

void ScreenResultsButtons::OnFrame() {
    if (!MayOffer()) return;
    const std::string coolDown = GetDoubleTrophyTime();
    const bool available = coolDown.empty();
    m_doubleTrophyText->SetText(available ? "CLAIM" : coolDown);
    // The countdown's text is refreshed above in each frame; the steps below are needed just when
    // the offer opens or closes.
    if (available == m_doubleTrophyActive) return;

    m_doubleTrophyActive = available;
    m_nextInText->Object().SetActive(available);
    m_doubleTrophyButton->SetInteractable(available);
    if (available) m_doubleTrophyButton->SetNormalColor(UiColorOf(0));
}

std::string ScreenResultsButtons::GetDoubleTrophyTime() {
    PlayerProfile& profile = ProfileManager::Profile();
    profile.HoldDoubleTrophyWait();
    // The stored stamp counts from EPOCH too, so both sides of the comparison share one origin.
    const int64_t now = Time::UnixSeconds() - GameConstants::EPOCH;
    const int64_t end = profile.m_doubleTrophyTimeStamp;
    // When the two are equal the answer is "0m0s", not empty, so the offer opens one second later.
    if (end < now) return "";
    const int64_t seconds = end - now;
    const int64_t minutes = seconds / 60;
    const int64_t hours = minutes / 60;
    // With 43170 seconds left there are 719 minutes and 11 hours, which gives "11h59m". With 2527
    // there are 42 minutes and no full hour, which gives "42m7s".
    return hours > 0 ? fmt::format("{}h{}m", hours, minutes % 60) : fmt::format("{}m{}s", minutes, seconds % 60);
}

void ScreenResultsButtons::OnPlayButtonPressed() {
    CustomAnalyticsManager::Instance().Report_GameplayResults("Play_Again");
    FlowManager& flow = FlowManager::Instance();
    // The two tutorial maps have entry points of their own; other matches start again with the
    // last mode and scene.
    if (flow.m_currentScene == FlowManager::SCENE::MAP_2) {
        flow.GoToMapTutorial2();
    } else if (flow.m_currentScene == FlowManager::SCENE::MAP_1) {
        flow.GoToMapTutorial1();
    } else {
        flow.GoToGame(flow.m_lastGameMode, flow.m_lastGameScene);
    }
}

void ScreenResultsButtons::OnMainMenuButtonPressed() {
    CustomAnalyticsManager::Instance().Report_GameplayResults("Main_Menu");
    Bus::Broadcast(BroadcastEventType::GAME_NEXT);
    FlowManager::Instance().GoToMainMenu();
}

void ScreenResultsButtons::OnNextButtonPressed() {
    FlowManager& flow = FlowManager::Instance();
    if (GameManager::instance->m_isTutorialScene) {
        Bus::Broadcast(BroadcastEventType::GAME_NEXT);
        flow.GoToMapTutorial2();
    } else {
        flow.m_fromMenu = false;
        flow.GoToTrophyRoad();
    }
}

}  // namespace smudgery
