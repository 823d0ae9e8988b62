/*
 * Switches a menu scene between two panels by activating one and deactivating the other, and
 * reports the switch as a UI action. Describe binds the handlers by name, and enabling the scene
 * runs the road handler too, so the road is the panel shown to begin with. On the first frame it
 * starts the menu music, shows or hides the leaderboard's tab, and writes a line with the profile
 * id, the application version and the A/B test id.
 */
#include "frontend/road/TrophyRoadScene.h"

#include <fmt/core.h>

#include "app/FlowManager.h"
#include "engine/assets/Schema.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"
#include "profile/ABTestingData.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {

static const Registration<TrophyRoadScene> registration;

void TrophyRoadScene::Describe(Schema<TrophyRoadScene>& schema) {
    schema.Field("m_trophy", &TrophyRoadScene::m_trophy)
        .Field("m_leaderBoard", &TrophyRoadScene::m_leaderBoard)
        .Field("m_tabLeaderBoard", &TrophyRoadScene::m_tabLeaderBoard)
        .Field("m_profileId", &TrophyRoadScene::m_profileId);
    schema.Action("OnButtonTrophyRoadPressed", &TrophyRoadScene::OnButtonTrophyRoadPressed)
        .Action("OnButtonLeaderboardPressed", &TrophyRoadScene::OnButtonLeaderboardPressed)
        .Action("OnButtonBackPressed", &TrophyRoadScene::OnButtonBackPressed);
}

void TrophyRoadScene::OnFirstFrame() {
    PlayMenuMusic();
    // Without m_fromMenu the tab is hidden; the leaderboard panel itself is not touched here.
    m_tabLeaderBoard->SetActive(FlowManager::Instance().m_fromMenu);
    m_profileId->SetText(fmt::format("{} ({})[{}]",
                                     CustomAnalyticsManager::Instance().GetProfileId(Analytics::ETrackerId::Zeln),
                                     Device::ApplicationVersion(), ABTestingData::Load().GetABTestId()));
}

void TrophyRoadScene::OnButtonTrophyRoadPressed() {
    CustomAnalyticsManager::Instance().Report_UIAction("Trophie_Road");
    m_leaderBoard->SetActive(false);
    m_trophy->SetActive(true);
}

void TrophyRoadScene::OnButtonLeaderboardPressed() {
    CustomAnalyticsManager::Instance().Report_UIAction("Leaderboard");
    m_leaderBoard->SetActive(true);
    m_trophy->SetActive(false);
}

void TrophyRoadScene::OnButtonBackPressed() { FlowManager::Instance().GoToMainMenu(true); }

}  // namespace smudgery
