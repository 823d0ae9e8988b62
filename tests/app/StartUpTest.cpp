/*
 * Runs the game from its loading scene or from a ready game, and checks what start-up, pausing,
 * errors and quitting leave behind. Evidence comes from files in the data folder, such as the save
 * file, the reminders and one journal for each analytics service, and from the events reported in
 * the run. Journals go on across restarts within a test, so counts there cover all its runs.
 */
#include "app/ApplicationManager.h"
#include "app/GamePreferences.h"
#include "app/InstanceManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/AppAnalyticsSdk.h"
#include "platform/NotificationCenter.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"
#include "support/Journal.h"

namespace smudgery {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::SizeIs;

class LoadingTest : public EngineTest {
protected:
    void Launch() {
        // The profile decides whether loading ends in the tutorial or in character selection, so
        // both scenes must exist.
        WriteAsset("scenes/SC_Map_Tutorial1.yaml", "objects: {}");
        WriteAsset("scenes/SC_Character_Selection.yaml", "objects: {}");
        ASSERT_TRUE(Scene::LoadNow("SC_Loading"));
        // These 2.5 seconds appear as a sessionPlaytime of 2 in the stop event.
        RunSeconds(2.5f);
    }

    Journal Events(const std::string& name) const { return ReadJournal(DataPath("analytics/" + name + ".jsonl")); }
};

TEST_F(LoadingTest, AFirstRunWritesTheSaveFileAndReportsToAllThreeServices) {
    Launch();
    EXPECT_EQ(Scene::Name(), "SC_Map_Tutorial1");
    // Counts the lines of the save file, so a change in what is written there changes this number.
    EXPECT_EQ(std::ranges::count(*ReadFile(DataPath("SaveData.sav")), '\n'), 22);
    // The stop event is written on quitting, so the journals are read after it.
    Quit();

    const Journal telemetry = Events("telemetry");
    EXPECT_THAT(telemetry.names, ElementsAre("mobile.start", "game.load.funnel", "player.info", "game.load.funnel",
                                             "game.GameTime", "game.GameTime", "game.LoadingTimes", "mobile.stop"));
    // The name and data lists run in parallel: data[0] belongs to mobile.start. Patterns stand in
    // where the value can differ between runs.
    EXPECT_THAT(telemetry.data[0], MatchesRegex(R"(\{"abtesting":"Item[A-Za-z]+","playerProgress":0\})"));
    EXPECT_EQ(telemetry.data[1], R"({"stepName":"_1_PERSISTANCE","stepDuration":0,"totalDuration":0,"firstLoad":1})");
    EXPECT_THAT(telemetry.data[2], MatchesRegex(R"(\{"acq_marketing_id":"[-0-9a-f]{36}"\})"));
    EXPECT_EQ(telemetry.data[3], R"({"stepName":"_2_GAME_LOADED","stepDuration":0,"totalDuration":0,"firstLoad":1})");
    EXPECT_EQ(telemetry.data.back(), R"({"isPayingSession":0,"stopCause":"app_closed","totalPlaytime":0,)"
                                     R"("sessionPlaytime":2,"playerProgress":0})");
    // Both services get the same data in the same order; their event names differ, as the next
    // line shows.
    EXPECT_EQ(Events("app").data, telemetry.data);
    EXPECT_EQ(Events("app").names[1], "game_load_funnel");
    // This one gets no game events, just the launch event that its tracker sends when it starts.
    EXPECT_THAT(Events("attribution").names, ElementsAre("af_app_launch"));
}

TEST_F(LoadingTest, LaterRunsAreNoFirstLoadAndSkipTheTutorialOnceItIsDone) {
    Launch();
    Restart();
    Launch();
    // Still one after two runs: a unique event isn't sent again after a restart.
    EXPECT_THAT(Events("telemetry").DataOf("player.info"), SizeIs(1));
    EXPECT_THAT(Events("app").DataOf("player_info"), SizeIs(1));
    EXPECT_THAT(Events("telemetry").DataOf("game.load.funnel").back(), HasSubstr(R"("firstLoad":0)"));

    ProfileManager::Profile().SetTutorialDone();
    Restart();
    Launch();
    EXPECT_EQ(Scene::Name(), "SC_Character_Selection");
    // One for each Launch above.
    EXPECT_EQ(Preferences::Store().GetInt("Ay.SessionCount"), 3);
}

class LifecycleTest : public GameTest {
protected:
    // A missing file reads as no reminders.
    std::string Reminders() const { return ReadFile(DataPath(NotificationCenter::kFileName)).value_or(""); }
};

TEST_F(LifecycleTest, PauseSavesAndLeavesRemindersThatResumeCancels) {
    // A pause before the first-time steps are finished leaves no reminders.
    Engine::SetPaused(true);
    EXPECT_EQ(Reminders(), "");
    Engine::SetPaused(false);

    Profile().FinishFTUX();
    Profile().StartDoubleTrophy();
    Engine::SetPaused(true);
    EXPECT_THAT(*ReadFile(DataPath("SaveData.sav")), HasSubstr("ftux_done:True"));
    EXPECT_THAT(Reminders(), MatchesRegex(".*channel_id.*NEW GAME MODE.*Turbo Royale.*1800000300.*\n"
                                          ".*DOUBLE TROPHIES.*twice as many.*1800043200.*\n"));
    Engine::SetPaused(false);
    EXPECT_EQ(Reminders(), "");
    // One start from the launch and one from each of the two resumes; each pause gave a stop.
    EXPECT_THAT(Reported("mobile.start"), SizeIs(3));
    EXPECT_THAT(Reported("mobile.stop"), ElementsAre(HasSubstr("no_activity"), HasSubstr("no_activity")));

    // By then the double trophies have run out, so they are no longer announced.
    Engine::SkipTime(13 * 3600);
    Engine::SetPaused(true);
    EXPECT_THAT(Reminders(), Not(HasSubstr("DOUBLE TROPHIES")));
    // A new start cancels reminders as a resume does.
    RestartGame();
    EXPECT_EQ(Reminders(), "");
}

TEST_F(LifecycleTest, ErrorsBecomeCrashReportsAtMostOnceASecond) {
    // An error this soon after the start is logged but gives no crash report.
    Log::Error("too early");
    RunSeconds(1.2f);
    Log::Warning("only a warning");
    // Ten errors within one second give one report, in which the quotes are escaped and the
    // invalid byte is replaced.
    for (int i = 0; i < 10; ++i) Log::Error("a \"quoted\" \xff");
    RunSeconds(1.2f);
    Service<AppAnalyticsSdk>().dependencies = AppAnalyticsSdk::DependencyStatus::Missing;
    ApplicationManager::Instance().Initialize();
    RunFrames();

    // 1 early error, 10 repeated ones and 1 about the dependencies.
    EXPECT_THAT(TakeErrors(), SizeIs(12));
    EXPECT_THAT(Reported("game.crash"),
                ElementsAre(R"({"playerProgress":0,"isFatal":0,"errorType":"Error","errorMessage":"a \"quoted\" �"})",
                            HasSubstr("dependencies")));
    EXPECT_THAT(Reported("mobile.start"), SizeIs(1));
}

TEST_F(LifecycleTest, TheRegistryIsNotMadeAgainWhileQuitting) {
    struct LateAsker : Component {
        explicit LateAsker(bool* result) : gotRegistry(result) {}
        void OnDestroy() override {
            // The registry is destroyed first, whatever order quitting takes, so that the next
            // line asks for one that is gone.
            if (const auto registry = InstanceManager::Existing()) registry->Object().DestroyNow();
            *gotRegistry = static_cast<bool>(InstanceManager::Instance());
        }
        bool* gotRegistry;
    };
    // Starts as true, so the test also fails if OnDestroy never runs.
    bool gotRegistry = true;
    SceneObject::Create("Asker").Add<LateAsker>(&gotRegistry);
    Quit();
    EXPECT_FALSE(gotRegistry);
}

TEST_F(LifecycleTest, TheSoundSwitchDrivesTheMixerAndOutlastsTheRun) {
    EXPECT_EQ(GamePreferences::Instance().masterMixer().GetFloat("MasterVolume"), 0);
    GamePreferences::Instance().SetSound(false);
    // Without this the restart would have no saved switch to read.
    GamePreferences::Instance().SavePreferences();
    RestartGame();
    EXPECT_FALSE(GamePreferences::Instance().m_soundActive);
    EXPECT_EQ(GamePreferences::Instance().masterMixer().GetFloat("MasterVolume"), -80);
}

}  // namespace
}  // namespace smudgery
