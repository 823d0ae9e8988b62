/*
 * Drives FlowManager through scene changes and matches, and checks the scenes it picks and the
 * telemetry it reports. The fixture writes an empty scene file for each scene, so any of them can
 * be loaded. The tests move time on by hand and broadcast the match events that real play would
 * bring, then read the reported events back as JSON text.
 */
#include "app/Bus.h"
#include "engine/core/Enum.h"
#include "engine/ui/CanvasGroup.h"
#include "support/GameTest.h"

namespace smudgery {
namespace {

using enum FlowManager::SCENE;
using Event = BroadcastEventType;
using testing::ElementsAre;

/// Every scene is empty here.
class FlowTest : public GameTest {
protected:
    FlowTest() {
        for (int scene = 1; scene < static_cast<int>(COUNT); ++scene) {
            const std::string name = FlowManager::GetSceneString(static_cast<FlowManager::SCENE>(scene));
            WriteAsset("scenes/" + name + ".yaml", "objects: {}");
        }
    }

    /// One text attribute of each such event.
    std::vector<std::string> Values(const std::string& eventId, const std::string& attribute) const {
        std::vector<std::string> values = Reported(eventId);
        for (std::string& json : values) {
            // The 3 skips the quote, colon and quote after the name: in {"action":"GAME_END"} the
            // search stops at the a, and 6 + 3 characters on is the G. The value has to be text,
            // as its end is the next quote.
            const size_t start = json.find(attribute) + attribute.size() + 3;
            json = json.substr(start, json.find('"', start) - start);
        }
        return values;
    }

    FlowManager& flow = FlowManager::Instance();
};

TEST_F(FlowTest, FadesOutLoadsAndFadesInAndTheLastRequestWins) {
    flow.GoToMainMenu(true);
    RunFrames();
    EXPECT_EQ(Scene::Name(), "SC_Character_Selection");
    RunSeconds(0.6f);
    EXPECT_FALSE(ObjectNamed("PF_Fade").IsActive());

    flow.GoToNewColor();
    RunSeconds(0.4f);
    // This request comes during the first one's fade. The old scene is still there 0.4 seconds
    // later, and the previous scene below is the main menu, so the new colour's scene was never
    // entered.
    flow.GoToTrophyRoad();
    RunSeconds(0.4f);
    EXPECT_EQ(Scene::Name(), "SC_Character_Selection");
    EXPECT_NEAR(ComponentOn<CanvasGroup>("PF_Fade").alpha(), 0.85f, 0.1f);
    RunSeconds(0.8f);
    EXPECT_EQ(Scene::Name(), "SC_TrophyRoad");
    EXPECT_EQ(flow.m_previousScene, MAIN_MENU);
    EXPECT_TRUE(flow.IsIdle());
}

TEST_F(FlowTest, ChoosesAmongTheModesMapsAndNeverOneThreeTimes) {
    // The target is read straight after the request, with no frame run, so 60 choices need no
    // scene loads.
    const auto choose = [&](GameMode mode, FlowManager::SCENE custom = NONE) {
        flow.GoToGame(mode, custom);
        return flow.m_targetScene;
    };
    EXPECT_EQ(choose(GameMode::BATTLE_ROYALE), MAP_THEFORT_PAINT);
    Profile().FinishFTUX();
    // The choice above already was the fort, so it counts towards a run of three.
    std::string maps = "F";
    for (int i = 0; i < 60; ++i) maps += choose(GameMode::PAINT) == MAP_THEFORT_PAINT ? 'F' : 'I';
    EXPECT_THAT(maps, Not(testing::ContainsRegex("FFF|III")));
    // Two in a row are allowed, so the maps don't simply alternate.
    EXPECT_THAT(maps, testing::HasSubstr("II"));
    // A mode with a single map is exempt from the limit.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(choose(GameMode::TIC_TAC_TOE), MAP_TIC_TAC_TOE);
    EXPECT_EQ(choose(GameMode::CUSTOM, MAP_LIVEOPS_BUCKET), MAP_LIVEOPS_BUCKET);
    // Without a scene of its own, a custom game keeps the custom map asked for before.
    EXPECT_EQ(choose(GameMode::CUSTOM), MAP_LIVEOPS_BUCKET);
}

TEST_F(FlowTest, ReportsWhereTheTimeGoes) {
    flow.GoToMainMenu(true);
    RunSeconds(1);
    for (int match = 0; match < 2; ++match) {
        flow.GoToGame(GameMode::PAINT);
        RunSeconds(1.2f);
        Bus::Broadcast(Event::GAME_COUNTDOWN);
        // The repeated countdown must add nothing: each match has one loading entry and one
        // GAMEPLAY_START below.
        Bus::Broadcast(Event::GAME_COUNTDOWN);
    }
    flow.GoToMainMenu();
    RunSeconds(1.2f);
    // Pausing is what ends the last stretch of time, as MINIMIZE.
    Engine::SetPaused(true);
    EXPECT_THAT(Values("game.LoadingTimes", "action"),
                ElementsAre("SESSION_START", "GAME_START", "GAME_START_REPLAY", "GAME_END"));
    EXPECT_THAT(Values("game.GameTime", "currentAction"),
                ElementsAre("MAINMENU_START", "MAINMENU_END", "GAMEPLAY_START", "GAMEPLAY_END", "GAMEPLAY_START",
                            "GAMEPLAY_END", "MAINMENU_START", "MINIMIZE"));
}

TEST_F(FlowTest, TheFirstTimeFunnelRunsThroughAllItsStepsAndThenEnds) {
    const auto playMatch = [&](FlowManager::SCENE map) {
        GoTo(map);
        for (const auto event :
             {Event::GAME_LOADING_DONE, Event::GAME_LOADING_SCREEN, Event::GAME_COUNTDOWN, Event::GAME_STARTED,
              Event::GAME_PLAYER_FIRST_INPUT, Event::GAME_OVER, Event::GAME_NEXT}) {
            Bus::Broadcast(event);
        }
    };
    playMatch(MAP_1);
    playMatch(MAP_2);
    playMatch(MAP_THEISLAND_PAINT);
    Bus::Broadcast(Event::MAIN_MENU_LOADED);
    // Loading the menu again without a match in between counts as a retry, which is why step 12 is
    // listed twice below.
    Bus::Broadcast(Event::MAIN_MENU_LOADED);
    EXPECT_THAT(Reported("game.first.ux").back(), testing::HasSubstr(R"("retriesNeeded":1)"));
    playMatch(MAP_THEFORT_PAINT);
    Bus::Broadcast(Event::MAIN_MENU_LOADED);

    std::vector<std::string> expected;
    for (const int step : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 13}) {
        expected.emplace_back(EnumName(static_cast<PlayerProfile::FTUX_STEP>(step)));
    }
    EXPECT_EQ(Values("game.first.ux", "stepName"), expected);
    EXPECT_TRUE(Profile().m_ftuxDone);
}

}  // namespace
}  // namespace smudgery
