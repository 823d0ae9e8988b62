/*
 * Starts the game on hand-written save files in a temporary data folder and checks what loading
 * makes of them. Many tests hand the content to StartWith, which ends the run, puts the file in
 * place and starts again; reading, repair and the copy of a damaged file happen during that start.
 * The checks then look at the profile's own text, the files on disk and the warnings logged.
 * Taking the warnings also empties their list, so tests that count them take them after each
 * start.
 */
#include "engine/assets/Assets.h"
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
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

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

/// The veteran's file with a line in place of the one of the same key.
std::string VeteranWith(const std::string& line) {
    // The colon belongs to the key, so "score:" can't match a longer key that begins with "score".
    // The line must hold a colon: without one, find gives npos, npos + 1 wraps to 0, and the empty
    // key would match and replace each line.
    const std::string key = line.substr(0, line.find(':') + 1);
    std::string text;
    for (const std::string_view old : Split(kVeteran, '\n', EmptyPieces::Drop)) {
        // Split took the line ends away, so each line gets one back. A key that the veteran's text
        // lacks changes nothing.
        text += (old.starts_with(key) ? line : std::string(old)) + '\n';
    }
    return text;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so turning a line feed into CR LF doesn't find
    // its own output again and run forever. The text to replace must not be empty, as an empty one
    // is found at each position.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

class SaveFileTest : public GameTest {
protected:
    // The run ends before the file is replaced, so the old profile can't be written over the new
    // content. RestartGame quits once more, which does nothing by then, and loads the file.
    void StartWith(const std::string& content) {
        Quit();
        ReplaceFile(path, content);
        RestartGame();
    }

    // Set after the base constructors have made the data folder and started the game once, so a
    // fresh save file is already in place.
    const fs::path path = DataPath("SaveData.sav");
    // The name of the first copy, number 1 to DamagedCopyPath.
    const fs::path damaged = DataPath("SaveData.sav.damaged");
};

// The start in the fixture's constructor has written this file; the test saves nothing itself. The
// start time is that of the simulated clock, while the random start number has to be taken from
// the profile. Leaderboard, difficulties and seen tutorials have no line at all, unlike empty
// lists such as claimed_rewards.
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
    // A key that the game doesn't know comes first here, and must come out behind the known ones.
    std::string shuffled = "a_later_key:1\n";
    for (const std::string_view line : lines) shuffled += std::string(line) + '\n';
    StartWith(shuffled);
    // The separator is set once the file is loaded, so SaveToString runs under it: 0.4556172 and
    // 3.5E-06 must keep their point.
    Device::Current().decimalSeparator = ",";

    EXPECT_EQ(Profile().SaveToString(), kVeteran + "a_later_key:1\n");
    // No line of the file holds this value; loading sets it to the trophies read.
    EXPECT_EQ(Profile().m_lastTrophies, 1234);
    EXPECT_EQ(Profile().m_gamesWon, 22);
    EXPECT_EQ(Profile().GetDifficulty(GameMode::CUSTOM), Difficulty::Level::EXPERT);
    EXPECT_FALSE(fs::exists(damaged));
}

TEST_F(SaveFileTest, LenientForms) {
    // Loose spellings that are read without a warning: a plus sign and blanks round a number, a
    // flag in mixed case, a game mode given by its number, empty list items and blanks round
    // names. The name A:B ends before the second colon of its line and comes back as A.
    StartWith(
        "name:A:B\ntrophies: +7 \nftux_done:tRUE\nselected_game_mode:3\n"
        "seen_tutorials:PAINT@CUSTOM@\nleaderboard_entries:@Bix#12@@\nselected_char: Jumper\t\n"
        "characters_discovered: Dasher @Jumper@\n");
    // Each part ends in a line end, so a value with something left behind it, such as name:A:B,
    // fails.
    for (const char* line :
         {"name:A\n", "\ntrophies:7\n", "ftux_done:True\n", "mode:BATTLE_ROYALE\n", "tutorials:PAINT@CUSTOM@\n",
          "entries:Bix#12@\n", "selected_char:Jumper\n", "discovered:Dasher@Jumper@\n"}) {
        EXPECT_THAT(Profile().SaveToString(), HasSubstr(line));
    }
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(SaveFileTest, ABadLineCostsOnlyItselfAndTheFileIsKept) {
    // Each key here has a good line in the veteran's text already, and the bad one must not take
    // that value's place: trophies:1234 has to outlive trophies:lots. The bare "score" lacks even
    // its colon.
    for (const std::string bad : {"trophies:lots", "games_won:1e9", "score", "start_random:NaN", "claimed_rewards:x@",
                                  "selected_game_mode:9", "difficulties:PAINT#MID@", "leaderboard_entries:Bix@",
                                  "live_ops_game_modes:0@1@x", "seen_tutorials:LATER_MODE@"}) {
        // Last and cut short, or ended and so read after its key's first line.
        for (const std::string& content : {kVeteran + bad, kVeteran + bad + '\n'}) {
            StartWith(content);
            // The start alone has put the file right, as no save is asked for here.
            EXPECT_EQ(ReadFile(path), kVeteran) << content;
            EXPECT_EQ(ReadFile(damaged), content);
            EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(bad)));
            fs::remove(damaged);  // So that the next copy takes its name.
        }
    }
}

TEST_F(SaveFileTest, TruncatedBinaryAndOversizedFilesKeepWhatIsReadable) {
    std::string noise;
    // Random bytes hold line feeds too, about one in 256, so this makes some 390 lines of noise
    // rather than a single one.
    for (int i = 0; i < 100'000; ++i) noise += static_cast<char>(Random::Range(0, 256));
    // The first content ends in "PAINT#MI", within the name of a difficulty. In the second, the
    // line feed keeps the noise from running into the name's line. The third ends in a line of 20
    // MiB under an unknown key.
    for (const std::string& content : {kVeteran.substr(0, kVeteran.find("#MID") + 3), noise + '\n' + kVeteran + noise,
                                       kVeteran + "padding:" + std::string(20 << 20, 'x')}) {
        StartWith(content);
        EXPECT_EQ(Profile().m_name, "Zoë");
        EXPECT_EQ(Profile().m_trophies, 1234);
        // The two stretches of noise have several hundred bad lines between them, so a warning for
        // each would break this bound.
        EXPECT_LT(TakeWarnings().size(), 40u);
    }

    // The game ends each item of a list with its separator, so an item that the end of the file cuts short can be told.
    PlayerProfile veteran;
    veteran.LoadFromString(kVeteran);
    // mismatch stops where the two differ or where one ends, so part is a beginning of whole if it
    // was used up. An empty part passes, and one longer than whole fails.
    const auto begins = [](const auto& part, const auto& whole) {
        return std::ranges::mismatch(part, whole).in1 == std::ranges::end(part);
    };
    // Each length short of the whole is tried, so cuts fall within keys, numbers and names, and
    // even between the two bytes of ë.
    for (size_t length = 0; length < kVeteran.size(); ++length) {
        PlayerProfile cut;
        EXPECT_NO_THROW(cut.LoadFromString(kVeteran.substr(0, length)));
        // A cut after "claimed_rewards:3@5" must give 3 alone, as the 5 could be the start of a
        // longer number. When the cut comes before the leaderboard's line, the entries are unset
        // and count as an empty list.
        const bool listsAreTheVeteransBeginnings =
            begins(cut.m_lastTipByGameMode, veteran.m_lastTipByGameMode) &&
            begins(cut.m_claimedRewards, veteran.m_claimedRewards) &&
            begins(cut.m_unseenGameModes, veteran.m_unseenGameModes) &&
            begins(cut.m_unseenColors, veteran.m_unseenColors) &&
            begins(cut.m_leaderboardEntries.value_or(std::vector<LeaderboardEntry>{}), *veteran.m_leaderboardEntries) &&
            begins(cut.m_difficultySettings, veteran.m_difficultySettings) &&
            begins(cut.m_seenTutorials, veteran.m_seenTutorials) && begins(cut.m_ftuxCounter, veteran.m_ftuxCounter) &&
            begins(cut.m_discoveredCharacters, veteran.m_discoveredCharacters);
        EXPECT_TRUE(listsAreTheVeteransBeginnings) << "cut after \"" << kVeteran.substr(0, length) << '"';
    }
    TakeWarnings();
}

TEST_F(SaveFileTest, DamagedFilesKeepEveryGoodValueAndNameEachFault) {
    // One row of the table. The start must log exactly as many warnings as are listed, in the same
    // order.
    struct Case {
        std::string name;
        std::string content;
        /// What the profile writes after reading it; empty for a fresh one.
        std::string profile;
        /// A part of each warning. With any, the file is kept aside and written again.
        std::vector<std::string> warnings;
    };
    // 2^20 letters, from which names are cut down: the player's to 12 characters, a rival's to 16.
    // The player's limit counts characters and not bytes, as the row with 13 letters beyond ASCII
    // shows by keeping 12.
    const std::string mega(1 << 20, 'x');
    const std::vector<Case> cases = {
        {"Windows line ends", Replaced(kVeteran, "\n", "\r\n"), kVeteran, {}},
        {"old Mac line ends", Replaced(kVeteran, "\n", "\r"), kVeteran, {}},
        {"a byte-order mark", "\xEF\xBB\xBF" + kVeteran, kVeteran, {}},
        {"white space before keys", " " + Replaced(kVeteran, "\n", "\n\t "), kVeteran, {}},
        {"a later version's keys",
         kVeteran + "later_key:x@y#z:1\nother.key:\n",
         kVeteran + "later_key:x@y#z:1\nother.key:\n",
         {}},
        {"noise under an unknown key",
         kVeteran + "later:\x01\xFF\nlater_key:" + mega + "\nno key:1\n",
         kVeteran,
         {"line 26", "line 27", "line 28"}},
        {"another program's file",
         "{\n  \"name\": \"Zo\",\n  \"trophies\": 50\n}\n",
         "",
         {"line 1", "line 2", "line 3", "line 4", "no line that the game knows"}},
        {"nothing but unknown keys", "colour:blue\n", "", {"no line that the game knows"}},
        {"an empty file", "", "", {"no line that the game knows"}},
        {"a reward id that is no number",
         VeteranWith("claimed_rewards:3@x@5@99999999999@"),
         kVeteran,
         {"line 13 of SaveData.sav, \"claimed_rewards:3@x@5@99999999999@\": skipped \"x\": not a valid value; "
          "skipped \"99999999999\""}},
        {"a later version's game mode",
         VeteranWith("seen_tutorials:PAINT@LATER_MODE@TIC_TAC_TOE@"),
         kVeteran,
         {"skipped \"LATER_MODE\": no member has that name"}},
        {"a later version's first-time step",
         VeteranWith("ftux:_2_CLICKED_PLAY#1@_15_LATER#3@_1_LOADING_DONE#0@"),
         kVeteran,
         {"skipped \"_15_LATER#3\""}},
        {"a difficulty of a later version",
         VeteranWith("difficulties:PAINT#MID#2#True@BOX_ITEMS#ULTRA#1#True@CUSTOM#EXPERT#0#False@"),
         kVeteran,
         {"skipped \"BOX_ITEMS#ULTRA#1#True\""}},
        {"a rival without trophies",
         VeteranWith("leaderboard_entries:Bix#120@Lost@<Pim>#-3@"),
         kVeteran,
         {"skipped \"Lost\""}},
        {"a time that is no number",
         VeteranWith("double_trophy_timestamp:soon"),
         VeteranWith("double_trophy_timestamp:0"),
         {"\"double_trophy_timestamp:soon\": not a valid value, read as \"0\""}},
        {"negative trophies", VeteranWith("trophies:-50"), VeteranWith("trophies:0"), {"read as \"0\""}},
        {"counts beyond what the game can hold",
         Replaced(VeteranWith("trophies:99999999999"), "games_won:22", "games_won:+3000000000"),
         Replaced(VeteranWith("trophies:2147483647"), "games_won:22", "games_won:2147483647"),
         {"trophies:99999999999", "games_won:+3000000000"}},
        {"a name of a megabyte", VeteranWith("name:" + mega), VeteranWith("name:xxxxxxxxxxxx"), {"out of range"}},
        {"a long name beyond ASCII",
         VeteranWith("name:ÅÄÖåäöÆØæøßðþ"),
         VeteranWith("name:ÅÄÖåäöÆØæøßð"),
         {"read as \"ÅÄÖåäöÆØæøßð\""}},
        {"a name with control characters", VeteranWith("name:\x01Zo\të\x7F\u0085"), kVeteran, {"read as \"Zoë\""}},
        {"an empty name", VeteranWith("name: "), VeteranWith("name:Player"), {"read as \"Player\""}},
        {"counts and shares out of range",
         Replaced(Replaced(VeteranWith("score:250"), "games_won:22", "games_won:-3"), "MID#2#", "MID#-4#"),
         Replaced(Replaced(VeteranWith("score:100"), "games_won:22", "games_won:0"), "MID#2#", "MID#0#"),
         {"score:250", "difficulties:", "games_won:-3"}},
        {"a rival's name of a megabyte",
         VeteranWith("leaderboard_entries:" + mega + "#7@"),
         VeteranWith("leaderboard_entries:xxxxxxxxxxxxxxxx#7@"),
         {"out of range"}},
        {"values that the game's data lacks",
         Replaced(Replaced(VeteranWith("selected_color:77"), "selected_char:Jumper", "selected_char:Nobody"),
                  "unseen_colors:4@2@", "unseen_colors:4@99@2@"),
         Replaced(VeteranWith("selected_color:0"), "selected_char:Jumper", "selected_char:"),
         {"selected_char of SaveData.sav", "unseen_colors of SaveData.sav: no colour has the number 99",
          "selected_color of SaveData.sav: no colour has the number 77"}},
        // The game ends every line, so a value without its line end may have lost its last digits.
        {"a count cut short",
         Replaced(kVeteran, "trophies:1234\n", "") + "trophies:123",
         VeteranWith("trophies:0"),
         {"line 25 of SaveData.sav, \"trophies:123\": the file ends in it without a line end"}},
        {"a last value cut short",
         kVeteran.substr(0, kVeteran.size() - 2),
         VeteranWith("double_trophy_timestamp:-1"),
         {"\"double_trophy_timestamp:180004000\": the file ends in it"}},
        {"a later version's value cut short", kVeteran + "later_key:12", kVeteran, {"line 26"}},
        {"a list cut short after an item",
         Replaced(kVeteran, "claimed_rewards:3@5@\n", "") + "claimed_rewards:3@",
         VeteranWith("claimed_rewards:3@"),
         {"Read part of line 25 of SaveData.sav, \"claimed_rewards:3@\": the file ends in it without a line end"}},
        {"a list cut short before its first item",
         Replaced(kVeteran, "unseen_colors:4@2@\n", "") + "unseen_colors:",
         VeteranWith("unseen_colors:"),
         {"line 25 of SaveData.sav, \"unseen_colors:\": no item can be read: the file ends in it"}},
        // The game writes each key once.
        {"lists given twice",
         kVeteran + "claimed_rewards:5@7@\ndifficulties:PAINT#HARD#0#False@BOX_ITEMS#EASY#1#True@\n",
         Replaced(VeteranWith("claimed_rewards:3@5@7@"), "PAINT#MID#2#True@CUSTOM#EXPERT#0#False@",
                  "PAINT#HARD#0#False@CUSTOM#EXPERT#0#False@BOX_ITEMS#EASY#1#True@"),
         {"line 26 of SaveData.sav, \"claimed_rewards:5@7@\": line 13 gives this key too, and the items of both",
          "line 27"}},
        // The game has always appended the tutorials of each line, so a second one is no damage.
        {"the tutorials seen, given twice",
         kVeteran + "seen_tutorials:CUSTOM@PAINT@\n",
         VeteranWith("seen_tutorials:PAINT@TIC_TAC_TOE@CUSTOM@PAINT@"),
         {}},
        {"a leaderboard given twice",
         kVeteran + "leaderboard_entries:Zed#5@\n",
         VeteranWith("leaderboard_entries:Zed#5@"),
         {"line 26 of SaveData.sav, \"leaderboard_entries:Zed#5@\": line 16 gives this key too, and this later line's "
          "value is kept"}},
        {"a leaderboard given twice, the later cut short",
         kVeteran + "leaderboard_entries:Zed#5@Ul",
         kVeteran,
         {"line 26 of SaveData.sav, \"leaderboard_entries:Zed#5@Ul\": the file ends in it without a line end"}},
        {"counts given twice",
         kVeteran + "trophies:50\ngames_won:30\nscore:12\n",
         Replaced(Replaced(VeteranWith("trophies:50"), "games_won:22", "games_won:30"), "score:3.5E-06", "score:12"),
         {"line 26 of SaveData.sav, \"trophies:50\": line 11 gives this key too, and this later line's value is kept",
          "line 27", "line 28"}},
        {"other values given twice",
         kVeteran + "name:Pim\nlater_key:1\nlater_key:2\n",
         VeteranWith("name:Pim") + "later_key:2\n",
         {"line 26 of SaveData.sav, \"name:Pim\": line 1 gives this key too, and this later line's value is kept",
          "line 28 of SaveData.sav, \"later_key:2\": line 27 gives"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(c.content);
        // Taken before the second start below, so that the check there sees the warnings of that
        // start alone.
        const std::vector<std::string> warnings = TakeWarnings();
        // This has to stop the test on a mismatch, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(warnings.size(), c.warnings.size()) << testing::PrintToString(warnings);
        for (size_t i = 0; i < warnings.size(); ++i) EXPECT_THAT(warnings[i], HasSubstr(c.warnings[i]));

        const std::string saved = Profile().SaveToString();
        // A fresh profile holds a random number, so parts are compared instead of the whole. An
        // unknown key such as "colour" must not be carried over from a file in which the game knew
        // no line.
        if (c.profile.empty()) {
            EXPECT_THAT(saved, AllOf(HasSubstr("name:Player\n"), HasSubstr("trophies:0\n"), Not(HasSubstr("colour"))));
        } else {
            EXPECT_EQ(saved, c.profile);
        }
        if (c.warnings.empty()) {
            // A file read without warnings isn't rewritten by the start, even where the profile
            // would write it differently: Windows line ends are still there.
            EXPECT_FALSE(fs::exists(damaged));
            EXPECT_EQ(ReadFile(path), c.content);
        } else {
            // The copy has the bytes as they were found, while the file already has the repaired
            // text.
            EXPECT_EQ(ReadFile(damaged), c.content);
            EXPECT_EQ(ReadFile(path), saved);
        }
        RestartGame();
        EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << "the file is whole after one repair";
        Quit();
        // The next row looks for its copy under this same name, and rows without warnings expect
        // nothing there.
        fs::remove(damaged);
        RestartGame();
    }
}

TEST_F(SaveFileTest, EachDamageKeepsItsOwnCopy) {
    // The run's number makes each damaged file different, so a copy tells which run it came from.
    const auto damage = [](int run) { return kVeteran + "trophies:lots" + std::to_string(run) + '\n'; };
    // Two runs more than there are places, so the last place is written over twice.
    const int runs = kDamagedCopies + 2;
    for (int run = 1; run <= runs; ++run) {
        StartWith(damage(run));
        EXPECT_EQ(ReadFile(path), kVeteran);
    }
    // Up to the bound each has its own; then the last copy gives way, and the first ones, closest to what the player
    // had, stay.
    for (int number = 1; number < kDamagedCopies; ++number) {
        EXPECT_EQ(ReadFile(DamagedCopyPath(path, number)), damage(number)) << number;
    }
    EXPECT_EQ(ReadFile(DamagedCopyPath(path, kDamagedCopies)), damage(runs));
    EXPECT_FALSE(fs::exists(DamagedCopyPath(path, kDamagedCopies + 1)));
    TakeWarnings();
}

TEST_F(SaveFileTest, ACopysPlaceThatIsTakenCostsNoSave) {
    struct Case {
        std::string name;
        // Blocks one or more places. It is called while the game is down, after the places have
        // been cleared.
        std::function<void()> take;
        /// The copy that holds the damaged file; none when no place takes it.
        int keptAs;
    };
    // The number in each row is the first place still free. A copy is drafted under its name plus
    // ".new", so a folder with something in it there blocks the place as well. The link points to
    // a name that nothing here creates; fs::exists would follow it and report nothing, yet the
    // place counts as taken.
    const std::vector<Case> cases{
        {"an empty folder has the copy's name", [&] { fs::create_directory(damaged); }, 2},
        {"a folder of files holds the copy's draft", [&] { fs::create_directories(damaged.string() + ".new/theirs"); },
         2},
        {"a link has the copy's name", [&] { fs::create_symlink("elsewhere", damaged); }, 2},
        {"folders have the first two copies' names",
         [&] {
             fs::create_directory(damaged);
             fs::create_directory(DamagedCopyPath(path, 2));
         },
         3},
        {"a folder has every copy's name",
         [&] {
             for (int number = 1; number <= kDamagedCopies; ++number)
                 fs::create_directory(DamagedCopyPath(path, number));
         },
         0},
    };
    const std::string bad = kVeteran + "trophies:lots\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quit();
        // The row before may have left folders, links or drafts, so each place is emptied together
        // with its draft. remove_all is needed for folders that hold something, and does nothing
        // where a name is free.
        for (int number = 1; number <= kDamagedCopies; ++number) {
            fs::remove_all(DamagedCopyPath(path, number));
            fs::remove_all(DamagedCopyPath(path, number) += ".new");
        }
        // The places must be blocked before the start, because that is when the copy is made.
        c.take();
        StartWith(bad);
        if (c.keptAs == 0) {
            // With no place for a copy, the damaged file is the sole record of what the player
            // had, so it must stay as it is.
            EXPECT_EQ(ReadFile(path), bad) << "the damaged file was written over before it was copied";
            EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("something else holds each place of its damaged copy")));
            continue;
        }
        EXPECT_EQ(ReadFile(DamagedCopyPath(path, c.keptAs)), bad);
        EXPECT_EQ(ReadFile(path), kVeteran);
        // A change after the repair must still reach the file: 1234 + 5 gives the 1239 looked for
        // below.
        Profile().IncreaseTrophies(5);
        ProfileManager::Instance().SaveProfile();
        EXPECT_THAT(*ReadFile(path), HasSubstr("trophies:1239\n"));
        EXPECT_THAT(TakeWarnings(), Not(Contains(HasSubstr("can't be written"))));
        // is_regular_file follows links, so this catches a copy that replaced the folder or link
        // as well as one written through the link.
        EXPECT_FALSE(fs::is_regular_file(damaged)) << "what held the first copy's place was replaced";
    }
}

TEST_F(SaveFileTest, EveryGeneratedNameComesBackAsItWasShown) {
    // The test's own asset folder is searched first, so this longer list hides the game's. The
    // added names hold the save file's separators, more letters than a name may have, and line
    // ends of a lone carriage return.
    WriteAsset("data/Misc/names.txt", *Assets::ReadText("data/Misc/names.txt") +
                                          "\nPeach:fuzz\nBo@b#by\nAnUncommonlyLongBotName\rQuuxley\rZorbin\r\n");
    std::vector<LeaderboardEntry> rivals;
    // Names are drawn at random, so it takes many draws for each added name to turn up. The rising
    // trophies make each entry distinct, so a swapped or lost one shows after the reload.
    for (int i = 0; i < 5000; ++i) rivals.push_back({ProfileManager::Instance().GetRandomName(), i});
    const auto hasName = [](auto matcher) { return Contains(testing::Field(&LeaderboardEntry::m_name, matcher)); };
    // A name may itself end in "#", the sign that parts it from the trophies in the file, and must
    // still come back whole. "AnUncommonly" is the long name's first 12 letters.
    EXPECT_THAT(rivals, AllOf(hasName(testing::EndsWith("#")), hasName(testing::StartsWith("Peachfuzz")),
                              hasName(testing::StartsWith("Bobby")), hasName(testing::StartsWith("AnUncommonly"))));
    EXPECT_THAT(rivals, AllOf(hasName(testing::StartsWith("Quuxley")), hasName(testing::StartsWith("Zorbin"))));
    EXPECT_THAT(rivals, Not(hasName(testing::HasSubstr("AnUncommonlyL"))));
    EXPECT_THAT(rivals, Not(hasName(testing::HasSubstr("QuuxleyZorbin"))));

    Profile().SetLeaderboardEntries(rivals);
    // The entries have to pass through the save file here, as the new run shares nothing else with
    // the old one.
    RestartGame();
    EXPECT_EQ(Profile().m_leaderboardEntries, rivals);
    EXPECT_FALSE(fs::exists(damaged));
}

TEST_F(SaveFileTest, WhatTheDataLacksFallsBackToTheDefault) {
    // The values are well formed but name things that the game's data doesn't have. From
    // unseen_colors the 1 stays while -1 goes, and the live-ops indices 5 and -9 both become -1.
    // The last time is the least 64-bit number.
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
    // The trophies stand at the largest int, so a plain addition would overflow; the total must
    // stay positive.
    Profile().IncreaseTrophies(5);
    EXPECT_GT(Profile().m_trophies, 0);
}

TEST_F(SaveFileTest, ABrokenGameDataFileTakesNoSavedValueAway) {
    for (const std::string asset : {"data/Archetypes.yaml", "data/ColorPairsData.yaml", "data/LiveOpsData.yaml"}) {
        // The list is opened and not closed, so the file can't be parsed. Unlike a value that
        // readable data lacks, the saved ones must then be kept, as there is nothing to check them
        // against.
        WriteAsset(asset, "ids: [\n");
        StartWith("selected_char:Spinner\nselected_color:1\nlive_ops_game_modes:1@0@1800000000\n");
        EXPECT_EQ(Profile().m_selectedCharacter, "Spinner") << asset;
        EXPECT_EQ(Profile().m_selectedColor, 1) << asset;
        EXPECT_EQ(Profile().m_currentGameModeIndex, 1) << asset;
        EXPECT_EQ(Profile().m_nextGameModeIndex, 0) << asset;
        // The error must be taken, or the fixture's destructor would fail the test for it.
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(asset + ":2:"))) << asset;
        // Writes the good text over the broken one, which would otherwise hide the game's own file
        // in the next round too.
        WriteAsset(asset, *ReadFile(SourceFolder() / "assets" / asset));
    }
}

TEST_F(SaveFileTest, AFailedWriteLeavesTheOldFileAndIsRetried) {
    const std::string before = *ReadFile(path);
    Profile().SetName("Pim");
    {
        const FullDisk full;
        ProfileManager::Instance().SaveProfile();
    }
    EXPECT_EQ(ReadFile(path), before);
    // Nothing has changed since the failed save, so the profile must still count as unsaved for
    // this one to write the name.
    ProfileManager::Instance().SaveProfile();
    EXPECT_THAT(*ReadFile(path), HasSubstr("name:Pim\n"));

    // With the file gone, a save that writes would create it again, which shows that an unchanged
    // profile isn't written.
    fs::remove(path);
    ProfileManager::Instance().SaveProfile();
    EXPECT_FALSE(fs::exists(path)) << "nothing had changed";
}

TEST_F(SaveFileTest, AFileThatCannotBeReadIsNeverOverwritten) {
    Quit();
    fs::remove(path);
    // A link to itself is there but can't be opened, as following it goes round in a circle.
    fs::create_symlink(path, path);
    RestartGame();
    // Gives the profile a change to save, so that the file isn't left alone merely for want of
    // one.
    Profile().SetName("Pim");
    Quit();
    // is_symlink looks at the link itself, so a file written in its place would be noticed.
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("can't be read")));
}

}  // namespace
}  // namespace smudgery
