#include "app/LoadingScene.h"
#include "engine/core/Files.h"
#include "platform/Preferences.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/Journal.h"
#include "support/ServicesStandIn.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The game starts only when a test says so.
class TelemetryTest : public EngineTest {
protected:
    // Quits here so that the game has let go of its library objects before they are counted, while
    // `service` still exists.
    ~TelemetryTest() override {
        Quit();
        EXPECT_EQ(service.LiveObjects(), 0);
    }

    void Launch() {
        LoadingScene::StartUp();
        // These 1.2 seconds come back as the step duration of 1199 or 1200 in the last test.
        RunSeconds(1.2f);
    }

    void Save() {
        ProfileManager::Profile().m_needsSaving = true;
        ProfileManager::Instance().SaveProfile();
    }

    static CustomAnalyticsManager& Hub() { return CustomAnalyticsManager::Instance(); }
    Journal Delivered() const { return ReadJournal(DataPath("analytics/telemetry.jsonl")); }

    ServicesStandIn service;
    const std::filesystem::path cache = DataPath("evcache");
};

TEST_F(TelemetryTest, HeldEventsArriveExactlyOnceInALaterRun) {
    service.HoldEvents(true);
    Launch();
    Hub().Report_GameplayResults("Before_Save");
    Save();
    // The second save finds the same event still held and must not store it twice, which the exact
    // list at the end would show.
    Save();
    Hub().Report_GameplayResults("After_Save");
    Restart();
    const std::string held = *ReadFile(cache);
    EXPECT_THAT(Delivered().names, IsEmpty());

    service.HoldEvents(false);
    // A run without a session can't deliver the cache, and must not lose or extend it either.
    service.RefuseSessions(true);
    Launch();
    Save();
    Restart();
    service.RefuseSessions(false);
    LoadingScene::StartUp();  // This run ends before its session opens.
    Restart();
    // Neither the refused run nor the one cut short has changed a byte of what the first run left.
    EXPECT_EQ(ReadFile(cache), held);

    Launch();
    EXPECT_FALSE(std::filesystem::exists(cache));
    Restart();
    // One more run after the delivery, to show that the events are not sent again.
    Launch();
    EXPECT_THAT(Delivered().DataOf("gameplay.results"),
                ElementsAre(R"({"action":"Before_Save"})", R"({"action":"After_Save"})"));
    // Four runs have ended, but only the first and the fourth had a session. The first one's stop
    // came through the cache, the fourth's directly, and the fifth run is still going.
    EXPECT_THAT(Delivered().DataOf("mobile.stop"), SizeIs(2));
}

TEST_F(TelemetryTest, TheCacheKeepsWithinItsSizeAndSurvivesGarbage) {
    service.HoldEvents(true);
    Launch();
    for (int i = 0; i < 1000; ++i) Hub().Report_UIAction("Arrow");
    Restart();
    // A thousand events are more than fit. The upper bound is the cap, and the lower one shows
    // that the space is used and the cache not simply emptied when it is full.
    EXPECT_THAT(*ReadFile(cache), SizeIs(AllOf(testing::Gt(16000u), testing::Le(16384u))));

    service.HoldEvents(false);
    // Three kinds of damage: a line that is not JSON, valid JSON that is not an object, and an
    // object cut off in the middle. None of them may stop the launch or produce an event.
    ReplaceFile(cache, "\xff garbage\n[1]\n{\"name\":\"cut");
    Launch();
    EXPECT_THAT(Delivered().names, ElementsAre("mobile.start", "game.load.funnel"));
}

TEST_F(TelemetryTest, AFailedWriteLeavesTheOldCacheAndLosesNoEvent) {
    service.HoldEvents(true);
    Launch();
    Hub().Report_GameplayResults("First");
    Save();
    const std::string before = *ReadFile(cache);
    Hub().Report_GameplayResults("Second");
    {
        // The disk is full for this block only, so that the Restart below can write again.
        const FullDisk full;
        EXPECT_THROW(Hub().Persistence_Save(true), std::system_error);
    }
    // The file still holds just the first event. The second lives on in memory until the Restart
    // stores both.
    EXPECT_EQ(ReadFile(cache), before);

    Restart();
    service.HoldEvents(false);
    Launch();
    EXPECT_THAT(Delivered().DataOf("gameplay.results"), ElementsAre(HasSubstr("First"), HasSubstr("Second")));
}

TEST_F(TelemetryTest, OfflineItTriesAgainEveryNinetySeconds) {
    Device::Current().reachability = NetworkReachability::NotReachable;
    Launch();
    // Tries fall about 90 and 180 seconds after the start. The network returns at 96.2, just too
    // late for the first, so nothing has arrived at 176.2 and everything has at 182.2.
    RunSeconds(95);
    Device::Current().reachability = NetworkReachability::ViaCarrierDataNetwork;
    RunSeconds(80);
    EXPECT_THAT(Delivered().names, IsEmpty());
    RunSeconds(6);
    EXPECT_THAT(Delivered().names, ElementsAre("mobile.start", "game.load.funnel"));
    // The connection is reported as it was when the game started, not as it is when the session
    // opens.
    EXPECT_THAT(service.GameStartData(), HasSubstr(R"("connectionType":"Offline")"));
    EXPECT_THAT(ReadJournal(DataPath("analytics/attribution.jsonl")).names, IsEmpty());
}

TEST_F(TelemetryTest, WithoutTheLibraryTheGameStartsAndSavesAndSaysSoOnce) {
    Device::Current().libraryFolder = DataPath("nowhere");
    Launch();
    ProfileManager::Profile().SetName("Pim");
    // Longer than the ninety seconds between tries, so a warning given at each try would show up
    // twice.
    RunSeconds(100);
    Quit();
    EXPECT_THAT(*ReadFile(DataPath("SaveData.sav")), HasSubstr("name:Pim"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("libtozuservices.so")));
}

TEST_F(TelemetryTest, LibraryErrorsDoNotReachTheGameAndAFailedStoreIsRetried) {
    Launch();
    service.RaiseIn("EventClient_pushEvent", TozuServices::ErrorKind::IO, "cable");
    EXPECT_NO_THROW(Hub().Report_UIAction("Arrow"));

    service.HoldEvents(true);
    Hub().Report_UIAction("Held");
    service.RaiseIn("EventClient_popUnsentEvents", TozuServices::ErrorKind::IO, "cable");
    Save();
    // The failed store leaves the flag set, and so the plain SaveProfile below tries again, with
    // the held event still at hand.
    EXPECT_TRUE(ProfileManager::Profile().m_needsSaving);
    ProfileManager::Instance().SaveProfile();
    EXPECT_THAT(*ReadFile(cache), HasSubstr("Held"));
}

TEST_F(TelemetryTest, TheInstallKeepsItsIdsAndDate) {
    Device::Current().language = "pt-BR";
    Launch();
    const std::string profileId = Hub().GetProfileId(Analytics::ETrackerId::Zeln);
    const std::string installDate = Preferences::Store().GetString("Zeln_installDate");
    const std::string trackingId = Hub().Persistence_TrackingId();
    EXPECT_THAT(profileId, SizeIs(36));
    EXPECT_THAT(installDate, testing::MatchesRegex("[0-9]{2}:[0-9]{2} 1[45] .+, 2027"));
    // Only the part before the hyphen is sent: "pt-BR" becomes "pt".
    EXPECT_THAT(service.GameStartData(), HasSubstr(R"("language":"pt","country")"));

    Restart(2);
    // More than a day (86,400 seconds), so an install date written anew would differ from the
    // first.
    Engine::SkipTime(100'000);
    Launch();
    EXPECT_EQ(Preferences::Store().GetString("Zeln.profileId"), profileId);
    EXPECT_THAT(service.GameStartData(), AllOf(HasSubstr(installDate), HasSubstr(trackingId)));
}

TEST_F(TelemetryTest, AMatchIsReportedOnceWithItsAttributesInOrder) {
    using enum FlowManager::SCENE;
    const auto start = [] { Hub().Report_GameplayStart(1, 2, 3, MAP_THEFORT_PAINT, GameMode::PAINT, "Dasher", MAP_2); };
    const auto end = [] {
        Hub().Report_GameplayEnd(true, 1, 2, 3, 4, 5, 6, 7, 8, std::nanf(""), GameMode::CUSTOM, 9, 10, 11, "Row");
    };
    Device::Current().batteryLevel = 0.85f;
    Launch();
    // An end without a start is ignored, as is the second start below. That one does not reset the
    // clock either, since timePlayed is still 5.
    end();
    start();
    RunSeconds(5);
    start();
    end();
    // The attributes are compared as text, so their order counts as well. The NaN frame rate has
    // to come out as null, because JSON has no NaN.
    EXPECT_THAT(Delivered().DataOf("gameplay.start"),
                ElementsAre(R"({"sessionCount":1,"gamesPlayedNb":1,"gamesWonNb":2,"maxScore":3,"mapNumber":2,)"
                            R"("mapId":"SC_Map_TheFort_PaintMode","chosenCharacter":"Dasher","batteryLevel":0.85,)"
                            R"("origin":"Previous_Map","gameMode":"PAINT"})"));
    EXPECT_THAT(Delivered().DataOf("gameplay.end"),
                ElementsAre(R"({"hasWon":1,"howManySkillsUsed":1,"numberOfStuns":2,"numberOfTimesStunned":3,)"
                            R"("numberOfItemsCollected":4,"numberOfItemsUsed":5,"howManyTreesBuilt":6,)"
                            R"("howManyTreesDestroyed":7,"score":8,"playerProgress":0,"timePlayed":5,)"
                            R"("batteryLevel":0.85,"avgFps":null,"gameMode":"CUSTOM","bucketsOwned":9,)"
                            R"("bucketsStolen":10,"battleRoyalePosition":11,"winningTicTacToe":"Row"})"));
    EXPECT_EQ(Hub().Persistence_TotalPlaytime(), 5);
}

TEST_F(TelemetryTest, OnceOnlyReportsAreNotRepeated) {
    using Step = CustomAnalyticsManager::LoadFunnelStep;
    // Dropped, not queued: it is missing from the names below.
    Hub().Report_UIAction("Before the trackers run");
    Launch();
    // The launch has already reported one step. Of these three only the first gets through; going
    // back to step 2 and repeating step 4 add nothing.
    for (const Step step : {Step::_4_RUN_STARTED, Step::_2_GAME_LOADED, Step::_4_RUN_STARTED}) {
        Hub().Report_LoadFunnel(step);
        Hub().Report_CharacterDiscovered("Dasher");
        Hub().Track_SendEvent("not.registered", {});
    }
    EXPECT_THAT(Delivered().names,
                ElementsAre("mobile.start", "game.load.funnel", "game.load.funnel", "game.CharacterDiscovered"));
    EXPECT_THAT(Delivered().data[2], testing::ContainsRegex(R"("stepDuration":1(199|200),)"));
}

}  // namespace
}  // namespace smudgery
