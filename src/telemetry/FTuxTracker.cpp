/*
 * Translates game broadcasts into steps of the first-time experience. The constructor subscribes
 * to the signals; OnBroadcastSignal combines each one with the current scene through StepFor and
 * reports the resulting step to CustomAnalyticsManager, until the profile is marked as done.
 */
#include "telemetry/FTuxTracker.h"

#include "app/Bus.h"
#include "app/FlowManager.h"
#include "profile/ProfileManager.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {
namespace {

using enum BroadcastEventType;
using Step = PlayerProfile::FTUX_STEP;
using SCENE = FlowManager::SCENE;

// One signal stands for two steps, depending on which tutorial map it arrives in.
struct TutorialStep {
    BroadcastEventType event;
    Step inFirstMap;
    Step inSecondMap;
};

constexpr TutorialStep kTutorialSteps[] = {
    {GAME_LOADING_DONE, Step::_1_LOADING_DONE, Step::_7_LOADING_DONE},
    {GAME_LOADING_SCREEN, Step::_2_CLICKED_PLAY, Step::_8_CLICKED_PLAY},
    {GAME_COUNTDOWN, Step::_3_READY, Step::_9_READY},
    {GAME_PLAYER_FIRST_INPUT, Step::_4_GAME_STARTED, Step::_10_GAME_STARTED},
    {GAME_OVER, Step::_5_GAME_IS_DONE, Step::_11_GAME_IS_DONE},
    {GAME_NEXT, Step::_6_NEXT_CLICKED, Step::_12_NEXT_CLICKED},
};

// The two cases ahead of the table are not tied to the tutorial maps. GAME_PLAYER_FIRST_INPUT
// gives step 4 in MAP_1, step 10 in MAP_2 and step 14 in MAP_THEFORT_PAINT; in other scenes it
// gives none.
std::optional<Step> StepFor(BroadcastEventType event, SCENE scene) {
    if (event == MAIN_MENU_LOADED) return Step::_13_MAIN_MENU;
    if (event == GAME_PLAYER_FIRST_INPUT && scene == SCENE::MAP_THEFORT_PAINT) return Step::_14_SECOND_GAME_STARTED;
    for (const TutorialStep& step : kTutorialSteps) {
        if (step.event == event && scene == SCENE::MAP_1) return step.inFirstMap;
        if (step.event == event && scene == SCENE::MAP_2) return step.inSecondMap;
    }
    return std::nullopt;
}

}  // namespace

FTuxTracker::FTuxTracker() {
    Bus::Listen(*this, {GAME_LOADING_DONE, GAME_LOADING_SCREEN, GAME_COUNTDOWN, GAME_STARTED, GAME_PLAYER_FIRST_INPUT,
                        GAME_OVER, GAME_NEXT, MAIN_MENU_LOADED});
}

void FTuxTracker::OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo&) {
    PlayerProfile& profile = ProfileManager::Profile();
    if (profile.m_ftuxDone) return;
    const std::optional<Step> step = StepFor(eventType, FlowManager::Instance().m_currentScene);
    if (step) CustomAnalyticsManager::Instance().Report_FTUXStep(*step);
    // Must follow the report, because Report_FTUXStep sends nothing once m_ftuxDone is set. An
    // empty step compares unequal here.
    if (step == Step::_14_SECOND_GAME_STARTED) profile.FinishFTUX();
}

}  // namespace smudgery
