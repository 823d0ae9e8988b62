/*
 * Runs start-up in the first frame of the first scene and then asks the flow for the next one.
 * StartUp has to come before Enter, which relies on the profile and the analytics. The developers'
 * buttons change the profile and call Enter again, and that later request replaces one still
 * pending in the flow.
 */
#include "app/LoadingScene.h"

#include "app/ApplicationManager.h"
#include "app/FlowManager.h"
#include "app/InstanceManager.h"
#include "engine/assets/Schema.h"
#include "foundation/debug/Debug.h"
#include "profile/ProfileManager.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {

using Step = CustomAnalyticsManager::LoadFunnelStep;

static const Registration<LoadingScene> registration;

void LoadingScene::Describe(Schema<LoadingScene>& schema) {
    schema.Field("m_variantButtons", &LoadingScene::m_variantButtons);
    schema.Action("OnLotteryButtons", &LoadingScene::OnLotteryButtons);
    schema.Action("OnItemBoxButton", &LoadingScene::OnItemBoxButton);
}

void LoadingScene::OnCreate() {
    if (m_variantButtons) m_variantButtons->SetActive(Debug::isDebugBuild());
}

void LoadingScene::OnFirstFrame() {
    StartUp();
    Enter();
}

void LoadingScene::StartUp() {
    ApplicationManager::Instance().Initialize();
    // The profile is first read after Initialize, and the tracker is made only for a player whose
    // profile doesn't have `m_ftuxDone` set.
    if (!ProfileManager::Profile().m_ftuxDone) InstanceManager::Instance()->CreateFtuxTracker();
    CustomAnalyticsManager::Instance().Report_LoadFunnel(Step::_1_PERSISTANCE);
}

void LoadingScene::Enter() {
    CustomAnalyticsManager& analytics = CustomAnalyticsManager::Instance();
    if (ProfileManager::Profile().m_tutorialDone) {
        FlowManager::Instance().GoToMainMenu(true);
    } else {
        analytics.Report_PlayerInfo();
        FlowManager::Instance().GoToMapTutorial1(true);
    }
    // The flow loads its target in a late step, so these reports still run in this scene, after
    // the request has been made.
    analytics.Report_LoadFunnel(Step::_2_GAME_LOADED);
    analytics.Report_GameTime(CustomAnalyticsManager::GameTimeActions::START_APP);
}

void LoadingScene::OnLotteryButtons() { EnterWithVariant(0, 0); }

void LoadingScene::OnItemBoxButton() { EnterWithVariant(1, 0.99999f); }

// The profile must hold the new values before Enter runs, and `m_needsSaving` marks them to be
// written, so the forced variant isn't lost with this run.
void LoadingScene::EnterWithVariant(int64_t startTimestamp, float startRandom) {
    PlayerProfile& profile = ProfileManager::Profile();
    profile.m_startTimestamp = startTimestamp;
    profile.m_startRandom = startRandom;
    profile.m_needsSaving = true;
    Enter();
}

}  // namespace smudgery
