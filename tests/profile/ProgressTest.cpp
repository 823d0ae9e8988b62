/*
 * Plays through what a profile gathers over time: difficulty tiers, trophies and ranks, timed
 * events, bot names, tips, test variants and the trophy road. The tests change the shared profile
 * or write a save or asset file, restart where that must be loaded anew, and move the engine's
 * clock instead of waiting. Results are read from the profile, from reported events and from the
 * files written.
 */
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "foundation/text/Parse.h"
#include "frontend/screens/ScreenResultsButtons.h"
#include "platform/NotificationCenter.h"
#include "profile/ABTestingData.h"
#include "profile/RewardManager.h"
#include "profile/TipsConfiguration.h"
#include "support/MatchTest.h"

namespace smudgery {
namespace {

using enum TROPHY_REWARD_TYPE;
using ProgressTest = MatchTest;

TEST_F(ProgressTest, StreaksMoveTheTier) {
    // The number starts over when the tier changes: W gives MID#0, WW gives MID#1 and WWW gives
    // HARD#0. In WWLW a single loss between wins leaves the player in MID.
    const std::pair<std::string, std::string> cases[] = {
        {"LLL", "EASY#3#False"}, {"W", "MID#0#True"},    {"WW", "MID#1#True"},         {"WWLW", "MID#1#True"},
        {"WLL", "EASY#0#False"}, {"WWW", "HARD#0#True"}, {"WWWWWWW", "EXPERT#2#True"}, {"WWWWWL", "HARD#0#False"}};
    for (const auto& [results, expected] : cases) {
        // A fresh profile for each row, since streaks would otherwise run on from the row before.
        PlayerProfile profile;
        for (const char result : results) {
            result == 'W' ? profile.IncreaseGamesWon(false, GameMode::PAINT)
                          : profile.IncreaseGamesLost(false, GameMode::PAINT);
            profile.IncreaseGamesWon(true, GameMode::PAINT);  // Tutorials count for nothing here.
        }
        EXPECT_EQ(profile.m_difficultySettings[GameMode::PAINT].ToString('#'), expected) << results;
    }
}

TEST_F(ProgressTest, ATieDoesNotRankAboveThePlayer) {
    Profile().m_trophies = 40;
    Profile().SetLeaderboardEntries({{"Bix", 60}, {"Pim", 52}});
    // Entries are taken once. Had these replaced the first two, both would stand above the player
    // and the rank would be 3.
    Profile().SetLeaderboardEntries({{"Too late", 99}, {"Also", 99}});
    // 40 + 12 = 52 ties with Pim, so Bix alone is above and the rank is 2.
    Profile().AddTotalTrophies(12);
    EXPECT_THAT(Reported("general.ranking"),
                testing::ElementsAre(R"({"trophiesAchieved":12,"trophiesAccumulated":52,"leaderboardRank":2})"));
}

TEST_F(ProgressTest, EachRivalGainsItsOwnDrawFromTheMatchsRangeBeforeTheRankIsTaken) {
    StartMatch("TheFort_PaintMode");
    Match().m_minAddedTrophies = 3;
    Match().m_maxAddedTrophies = 6;
    // With a hundred rivals, the chance that one of the three possible gains is never drawn is
    // negligible.
    Profile().SetLeaderboardEntries(std::vector<LeaderboardEntry>(100, {"Bix", 10}));
    Profile().AddTotalTrophies(14);

    std::map<int, int> rivalsWith;
    for (const LeaderboardEntry& rival : Profile().GetLeaderboardEntries()) ++rivalsWith[rival.m_trophies];
    // The upper bound is excluded: 10 plus 3, 4 or 5 gives 13 to 15, never 16.
    EXPECT_THAT(rivalsWith, testing::ElementsAre(testing::Key(13), testing::Key(14), testing::Key(15)));
    // Rivals with 15 stand above the player's 14 and those with 14 only tie. Ranking before the
    // gains would put the player first, above a field of tens.
    EXPECT_THAT(Reported("general.ranking").at(0), testing::EndsWith(':' + std::to_string(rivalsWith[15] + 1) + '}'));
}

TEST_F(ProgressTest, TheLiveOpsRotationStepsOnlyWhenOverdue) {
    Profile().FinishFTUX();
    Engine::SkipTime(300);
    Profile().StartLiveOps();
    // The stored moment equals the present one and the index is still -1, so a change that is due
    // right now does not count as overdue.
    EXPECT_THAT(Profile().SaveToString(), testing::HasSubstr("live_ops_game_modes:-1@0@1800000300\n"));
    Engine::SkipTime(1);
    Profile().StartLiveOps();
    EXPECT_EQ(Profile().m_currentGameModeIndex, 0);
    // The next change is counted from the moment of the step, not from the moment that was missed.
    EXPECT_EQ(Profile().m_gameModeChangeTimestamp, 1'800'000'301 + 14400);
}

TEST_F(ProgressTest, AStoredWaitLastsNoLongerThanItsOwnPeriodFromNow) {
    constexpr int64_t kNow = kStartTime;
    constexpr int64_t kCoolDown = 12 * 3600;
    constexpr int64_t kModeTime = 14400;
    constexpr int64_t kDay = 24 * 3600;
    constexpr int64_t kIn2100 = 4'102'444'800;
    struct Case {
        const char* stamps;
        int64_t coolDownEnd;
        std::string label;
        // The end expected once the stored one has been cut to at most twelve hours from now; a
        // past end stays as it is.
        int64_t heldCoolDownEnd;
        int64_t modeChange;
        int currentMode;
    };
    // Both modes of the rotation last kModeTime, so the change is held to that from now, or a step sets it so.
    for (const Case& each : {
             // Each row gives a wait to store, then what must be left of it. Only the change in
             // the past moves the rotation on, from mode 0 to 1.
             Case{"in the past", kNow - 60, "", kNow - 60, kNow - 60, 1},
             Case{"within the period", kNow + 3600, "1h0m", kNow + 3600, kNow + 600, 0},
             Case{"in 2100", kIn2100, "12h0m", kNow + kCoolDown, kIn2100, 0},
             Case{"a day ahead: the clock was set back", kNow + kCoolDown + kDay, "12h0m", kNow + kCoolDown,
                  kNow + kModeTime + kDay, 0},
         }) {
        SCOPED_TRACE(each.stamps);
        ReplaceFile(DataPath("SaveData.sav"),
                    fmt::format("ftux_done:True\nlive_ops_game_modes:0@1@{}\ndouble_trophy_timestamp:{}\n",
                                each.modeChange, each.coolDownEnd));
        // The save is written first, so that the restart loads these moments.
        RestartGame();
        EXPECT_EQ(ScreenResultsButtons::GetDoubleTrophyTime(), each.label);
        Profile().StartLiveOps();
        // A change 600 seconds ahead stays, while one in 2100 is cut to 14400 seconds from now.
        // After a step, a full period begins as well.
        const int64_t heldModeChange =
            each.currentMode == 0 ? std::min(each.modeChange, kNow + kModeTime) : kNow + kModeTime;
        EXPECT_EQ(Profile().m_currentGameModeIndex, each.currentMode);
        EXPECT_EQ(Profile().m_gameModeChangeTimestamp, heldModeChange);

        Engine::SetPaused(true);
        // A file that does not exist counts as holding no reminders.
        const std::string reminders = ReadFile(DataPath(NotificationCenter::kFileName)).value_or("");
        EXPECT_THAT(reminders, testing::ContainsRegex("NEW GAME MODE.*" + std::to_string(heldModeChange)));
        if (each.label.empty()) {
            EXPECT_THAT(reminders, testing::Not(testing::HasSubstr("DOUBLE TROPHIES")));
        } else {
            EXPECT_THAT(reminders, testing::ContainsRegex("DOUBLE TROPHIES.*" + std::to_string(each.heldCoolDownEnd)));
        }
        // The shortened end must replace the stored one. Otherwise each start would cut it afresh
        // and the wait would never run out.
        EXPECT_THAT(*ReadFile(DataPath("SaveData.sav")),
                    testing::HasSubstr(fmt::format("double_trophy_timestamp:{}\n", each.heldCoolDownEnd)));
        Engine::SetPaused(false);

        // A held wait counts down from there.
        Engine::SkipTime(61);
        // 12 hours less 61 seconds is 11:58:59, and the label drops the seconds. A wait cut anew
        // at every look would still show 12h0m.
        if (each.label == "12h0m") {
            EXPECT_EQ(ScreenResultsButtons::GetDoubleTrophyTime(), "11h58m");
        }
    }
}

TEST_F(ProgressTest, BotNamesAreDecoratedAndNeverEmpty) {
    const std::string authored = *Assets::ReadText("data/Misc/names.txt");
    EXPECT_GE(Split(authored, '\n').size(), 200u);
    // These characters separate fields in the profile's texts, as in live_ops_game_modes:0@1@ and
    // the tiers joined by #, so a name must not contain them.
    EXPECT_EQ(authored.find_first_of(":@#"), std::string::npos);

    // Carriage returns and blank lines surround the single name, and none of them may come out as
    // a name.
    WriteAsset("data/Misc/names.txt", "\r\n\nZoë\r\n\n");
    std::set<std::string> names;
    // The set drops repeats, and 2000 draws make it all but sure that every decoration asked for
    // below turns up.
    for (int i = 0; i < 2000; ++i) names.insert(ProfileManager::Instance().GetRandomName());
    EXPECT_THAT(names, testing::Each(testing::HasSubstr("Zoë")));
    // The last letter takes two bytes in UTF-8 and must be repeated whole, up to three more times.
    EXPECT_THAT(names, testing::IsSupersetOf({"Zoë", "Zoë7", "Zoëëëë", "<Zoë>", "Zoë <3"}));
    EXPECT_FALSE(names.contains("Zoëëëëë"));
}

TEST_F(ProgressTest, TipsDoNotRepeatUnlessTheyMust) {
    auto& tips = SceneObject::Create("Tips").Add<TipsConfiguration>();
    tips.m_tipsByGameMode = {{GameMode::PAINT, {"A", "B"}}, {GameMode::CUSTOM, {"Only"}}, {GameMode::BOX_ITEMS, {}}};
    for (int i = 0; i < 10; ++i) {
        // With two tips, avoiding the last one means strict alternation, whichever call runs
        // first.
        EXPECT_NE(tips.GetTip(GameMode::PAINT), tips.GetTip(GameMode::PAINT));
        EXPECT_EQ(tips.GetTip(GameMode::CUSTOM), "Only");
    }
    // An empty list and a mode without a list both give an empty text.
    EXPECT_EQ(tips.GetTip(GameMode::BOX_ITEMS) + tips.GetTip(GameMode::TIC_TAC_TOE), "");
    // Index 0 would mean the first tip, so a mode that has shown none holds -1.
    EXPECT_EQ(Profile().m_lastTipByGameMode[GameMode::TIC_TAC_TOE], -1);
}

TEST_F(ProgressTest, TheStartRandomValuePicksTheVariant) {
    const ABTestingData data{{{"a"}, {"b"}, {"c"}}};
    // Three variants share the range in thirds, so 0.33 still falls to the first and 0.5 to the
    // second. Values outside, and 1 itself, are held to the nearest variant.
    for (const auto& [value, id] : {std::pair{-1.0f, "a"}, {0.33f, "a"}, {0.5f, "b"}, {0.99999f, "c"}, {1.0f, "c"}}) {
        Profile().m_startRandom = value;
        EXPECT_EQ(data.GetABTestId(), id);
    }
    EXPECT_TRUE(ABTestingData().IsLiveOpsEnabled());
}

TEST_F(ProgressTest, EachVariantsRoadUnlocksEverything) {
    for (const bool boxesAreMain : {false, true}) {
        RestartGame();
        Profile() = {};
        // This value picks the variant and with it the road, so it is set before the rewards are
        // asked for.
        Profile().m_startRandom = boxesAreMain ? 0.9f : 0.1f;
        RewardManager& rewards = RewardManager::instance();
        EXPECT_EQ(rewards.GetFirstPendingReward(), nullptr);
        EXPECT_FALSE(rewards.IsColorUnlock(1) || rewards.IsGameModeUnlock(GameMode::PAINT_BUCKET));
        // The line that takes the last reward's threshold as the highest relies on this order.
        EXPECT_TRUE(std::ranges::is_sorted(rewards.m_rewards, {}, &Reward::m_treshold));

        // Enough trophies to reach every reward at once, leaving just the claims to be made.
        Profile().m_trophies = rewards.m_rewards.back().m_treshold;
        // Each pass claims the reward it was given, which ends the loop. While one is pending, the
        // road must not be marked finished.
        while (const Reward* reward = rewards.GetFirstPendingReward()) {
            rewards.CheckTrophyRoadFinished();
            EXPECT_FALSE(Profile().m_trophyroadFinished);
            Profile().AddClaimedReward(reward->m_id);
            Profile().AddClaimedReward(reward->m_id);  // A double tap claims twice.
        }
        rewards.CheckTrophyRoadFinished();
        EXPECT_TRUE(Profile().m_trophyroadFinished);
        EXPECT_EQ(rewards.NumColorsUnlocked(), 5);
        for (int index = 1; index < 8; ++index) {
            EXPECT_TRUE(Profile().HasClaimedReward(rewards.GetRewardId(SKILL, index)));
        }
        EXPECT_TRUE(rewards.IsGameModeUnlock(GameMode::BATTLE_ROYALE));
        // Where item boxes are the main mode they are no reward, so claiming the whole road does
        // not unlock them as one.
        EXPECT_EQ(rewards.IsGameModeUnlock(GameMode::BOX_ITEMS), !boxesAreMain);
        EXPECT_EQ(rewards.GetRewardTreshold(COLOR, 1), 0);
    }
}

TEST_F(ProgressTest, WithItemBoxesAsTheMainModeTheirRewardLeavesTheRoad) {
    // With a single variant, the profile's random value has no say in which road is loaded.
    WriteAsset("data/ABTestingData.yaml", "m_abTests: [{rewardData: Rewards/Lottery, itemBoxAsMain: true}]");
    RestartGame();
    // A threshold of 0 is the answer for a reward that is not on the road.
    EXPECT_EQ(RewardManager::instance().GetRewardTreshold(GAMEMODE, static_cast<int>(GameMode::BOX_ITEMS)), 0);
    EXPECT_EQ(RewardManager::instance().m_rewards.size(), 15u);
}

}  // namespace
}  // namespace smudgery
