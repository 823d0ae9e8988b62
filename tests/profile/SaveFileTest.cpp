#include "engine/core/Files.h"
#include "foundation/Shuffle.h"
#include "foundation/text/Parse.h"
#include "platform/Device.h"
#include "profile/RewardManager.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

namespace smudgery {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kVeteran = R"(name:Zoë
start_timestamp:1700000000
start_random:0.4556172
tutorial_done:True
last_tip_by_game_mode:BOX_ITEMS#0@PAINT#2@
games_started:3
selected_char:Jumper
selected_color:2
selected_game_mode:PAINT_BUCKET
score:3.5E-06
trophies:1234
trophy_road_finished:True
claimed_rewards:3@5@
unseen_gamemodes:1@
unseen_colors:4@2@
leaderboard_entries:Bix#120@<Pim>#-3@
difficulties:PAINT#MID#2#True@CUSTOM#EXPERT#0#False@
live_ops_game_modes:1@0@1800000500
seen_tutorials:PAINT@TIC_TAC_TOE@
completed_matches:4
games_played:40
games_won:22
ftux:_2_CLICKED_PLAY#1@_1_LOADING_DONE#0@
characters_discovered:Dasher@Jumper@
double_trophy_timestamp:1800040000
)";

class SaveFileTest : public GameTest {
protected:
    void StartWith(const std::string& content) {
        Quit();
        ReplaceFile(path, content);
        RestartGame();
    }

    const fs::path path = DataPath("SaveData.sav");
    const fs::path damaged = DataPath("SaveData.sav.damaged");
};

TEST_F(SaveFileTest, AFreshFileHasTheDefaults) {
    EXPECT_EQ(*ReadFile(path),
              "name:Player\nstart_timestamp:1800000000\nstart_random:" + FloatText(Profile().m_startRandom) +
                  "\ntutorial_done:False\nlast_tip_by_game_mode:\ngames_started:0\nselected_char:\nselected_color:0\n"
                  "selected_game_mode:PAINT\nscore:0\ntrophies:0\ntrophy_road_finished:False\nclaimed_rewards:\n"
                  "unseen_gamemodes:\nunseen_colors:\nlive_ops_game_modes:-1@-1@-1\ncompleted_matches:0\n"
                  "games_played:0\ngames_won:0\nftux:\ncharacters_discovered:\ndouble_trophy_timestamp:-1\n");
}

TEST_F(SaveFileTest, EveryFieldComesBackToTheByteInAnyLineOrderAndLocale) {
    std::vector<std::string_view> lines = Split(kVeteran, '\n');
    ShufflerExtension::Shuffle(lines);
    std::string shuffled = "a_later_key:1\n";
    for (const std::string_view line : lines) shuffled += std::string(line) + '\n';
    StartWith(shuffled);
    Device::Current().decimalSeparator = ",";

    EXPECT_EQ(Profile().SaveToString(), kVeteran);
    EXPECT_EQ(Profile().m_lastTrophies, 1234);
    EXPECT_EQ(Profile().m_gamesWon, 22);
    EXPECT_EQ(Profile().GetDifficulty(GameMode::CUSTOM), Difficulty::Level::EXPERT);
    EXPECT_FALSE(fs::exists(damaged));
}

TEST_F(SaveFileTest, LenientForms) {
    StartWith(
        "name:A:B\ntrophies: +7 \nftux_done:tRUE\r\nselected_game_mode:3\ndouble_trophy_timestamp:soon\n"
        "seen_tutorials:PAINT@\nseen_tutorials:CUSTOM@\nleaderboard_entries:Bix##12@");
    for (const char* line : {"name:A\n", "\ntrophies:7\n", "ftux_done:True\n", "mode:BATTLE_ROYALE\n", "timestamp:0\n",
                             "tutorials:PAINT@CUSTOM@\n", "entries:Bix#12@\n"}) {
        EXPECT_THAT(Profile().SaveToString(), HasSubstr(line));
    }
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(SaveFileTest, ABadLineCostsOnlyItselfAndTheFileIsKept) {
    for (const std::string bad :
         {"trophies:lots", "games_won:99999999999", "score", "start_random:NaN", "claimed_rewards:1@x@",
          "selected_game_mode:9", "difficulties:PAINT#MID@", "leaderboard_entries:Bix@", "live_ops_game_modes:0@1@x",
          "seen_tutorials:CUSTOM@x@"}) {
        StartWith(kVeteran + bad);
        EXPECT_EQ(ReadFile(path), kVeteran) << bad;
        EXPECT_EQ(ReadFile(damaged), kVeteran + bad);
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(bad)));
    }
}

TEST_F(SaveFileTest, TruncatedBinaryAndOversizedFilesKeepWhatIsReadable) {
    std::string noise;
    for (int i = 0; i < 100'000; ++i) noise += static_cast<char>(Random::Range(0, 256));
    for (const std::string& content : {kVeteran.substr(0, kVeteran.find("#MID") + 3), noise + '\n' + kVeteran + noise,
                                       kVeteran + "padding:" + std::string(20 << 20, 'x')}) {
        StartWith(content);
        EXPECT_EQ(Profile().m_name, "Zoë");
        EXPECT_EQ(Profile().m_trophies, 1234);
        EXPECT_LT(TakeWarnings().size(), 40u);
    }
    for (size_t length = 0; length < kVeteran.size(); ++length) {
        EXPECT_NO_THROW(PlayerProfile().LoadFromString(kVeteran.substr(0, length)));
    }
}

TEST_F(SaveFileTest, WhatTheDataLacksFallsBackToTheDefault) {
    StartWith(
        "selected_char:Nobody\nselected_color:77\nunseen_colors:-1@1@\nunseen_gamemodes:9@\ntrophies:2147483647\n"
        "live_ops_game_modes:5@-9@-9223372036854775808\nclaimed_rewards:999@\nstart_random:1E+30");
    EXPECT_EQ(Profile().m_selectedCharacter, "");
    EXPECT_EQ(Profile().m_selectedColor, 0);
    EXPECT_THAT(Profile().m_unseenColors, ElementsAre(1));
    EXPECT_FALSE(Profile().IsAnyGameModeUnseen());
    EXPECT_EQ(Profile().m_currentGameModeIndex, -1);
    EXPECT_EQ(Profile().m_nextGameModeIndex, -1);
    EXPECT_EQ(RewardManager::instance().NumColorsUnlocked(), 0);
    Profile().IncreaseTrophies(5);
    EXPECT_GT(Profile().m_trophies, 0);
}

TEST_F(SaveFileTest, AFailedWriteLeavesTheOldFileAndIsRetried) {
    const std::string before = *ReadFile(path);
    Profile().SetName("Pim");
    {
        const FullDisk full;
        ProfileManager::Instance().SaveProfile();
    }
    EXPECT_EQ(ReadFile(path), before);
    ProfileManager::Instance().SaveProfile();
    EXPECT_THAT(*ReadFile(path), HasSubstr("name:Pim\n"));

    fs::remove(path);
    ProfileManager::Instance().SaveProfile();
    EXPECT_FALSE(fs::exists(path)) << "nothing had changed";
}

TEST_F(SaveFileTest, AFileThatCannotBeReadIsNeverOverwritten) {
    Quit();
    fs::remove(path);
    fs::create_symlink(path, path);
    RestartGame();
    Profile().SetName("Pim");
    Quit();
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("can't be read")));
}

}  // namespace
}  // namespace smudgery
