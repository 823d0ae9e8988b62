/*
 * Drives the trophy road scene from a hand-made profile and reads the leaderboard back as plain
 * strings. Open fills the profile before the scene is entered, then clicks the tab; the list, its
 * rows and the pinned row are looked up by name afterwards, so Open has to run first.
 */
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "support/GameTest.h"

namespace smudgery {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsSupersetOf;
using testing::SizeIs;

class LeaderboardTest : public GameTest {
protected:
    void Open(int trophies, std::vector<LeaderboardEntry> rivals) {
        // Both counts get the same value, so the scene finds no difference between them.
        Profile().m_trophies = Profile().m_lastTrophies = trophies;
        Profile().m_leaderboardEntries = std::move(rivals);
        FlowManager::Instance().m_fromMenu = true;
        GoTo(FlowManager::SCENE::TROPHY_ROAD);
        ShowTab("Leaderboard");
    }

    void ShowTab(const char* name) {
        ComponentOn<Button>(name).Click();
        RunFrames(2);
    }

    static std::string Read(const SceneObject& row) {
        std::string line;
        // Joins the texts in the order they are returned, with one space between, which gives
        // lines like "1 Max 50".
        for (const Ref<Text>& text : row.GetAllInChildren<Text>()) line += (line.empty() ? "" : " ") + text->text();
        return line;
    }

    static std::vector<std::string> Rows() {
        std::vector<std::string> lines;
        for (const Ref<SceneObject>& row : List().content()->Object().Children()) lines.push_back(Read(*row));
        return lines;
    }

    static ScrollView& List() { return ComponentOn<ScrollView>("Rows"); }
    static bool IsPinned() { return ObjectNamed("Pinned").IsActive(); }
};

TEST_F(LeaderboardTest, RivalsAreInventedOnceAndKept) {
    Open(0, {});
    // A copy, so the checks after the restart compare against the list as it was before.
    const std::vector<LeaderboardEntry> rivals = Profile().GetLeaderboardEntries();
    EXPECT_THAT(rivals, SizeIs(120));
    EXPECT_THAT(rivals, Each(Field(&LeaderboardEntry::m_trophies, AllOf(testing::Ge(5), testing::Le(400)))));
    EXPECT_THAT(Rows(), SizeIs(100));
    RestartGame();
    EXPECT_EQ(Profile().GetLeaderboardEntries(), rivals) << "the save file gives back every name as it was shown";

    Open(0, rivals);
    EXPECT_EQ(Profile().GetLeaderboardEntries(), rivals);
}

TEST_F(LeaderboardTest, AShortListShowsWhatThereIsAndTiesKeepTheirOrder) {
    // At 30 trophies the player comes after both rivals with 30, and Zed stays ahead of Abe as in
    // this list.
    const std::vector<LeaderboardEntry> rivals{{"Zed", 30}, {"Max", 50}, {"Abe", 30}, {"Low", 10}};
    Open(30, rivals);
    EXPECT_THAT(Rows(), ElementsAre("1 Max 50", "2 Zed 30", "3 Abe 30", "4 Player 30", "5 Low 10"));
    EXPECT_FALSE(IsPinned());
    Open(5, rivals);
    EXPECT_THAT(Rows(), AllOf(SizeIs(5), IsSupersetOf({"5 Player 5"})));
}

TEST_F(LeaderboardTest, ThePlayerMustBeatTheLastRowShownToHaveAPlace) {
    // Rivals with 500 take places 1 to 99 and 21 with 200 follow. A player with 200 falls behind
    // that whole tie, past the 100 rows, so the rank reads "-"; 201 takes place 100.
    std::vector<LeaderboardEntry> rivals(99, {"Ace", 500});
    rivals.resize(120, {"Last", 200});
    Open(200, rivals);
    EXPECT_EQ(Rows().back(), "100 Last 200");
    EXPECT_EQ(Read(ObjectNamed("PinnedRow")), "- Player 200");
    List().SetNormalizedPosition(Axis::Vertical, 0);
    RunFrames(2);
    EXPECT_TRUE(IsPinned());

    Open(201, rivals);
    EXPECT_EQ(Rows().back(), "100 Player 201");
    EXPECT_EQ(Read(ObjectNamed("PinnedRow")), "100 Player 201");
}

TEST_F(LeaderboardTest, ThePinnedRowFollowsTheScrollAlsoAfterAVisitToTheOtherTab) {
    // With 900 the player ranks first, so the row is in view until the list scrolls.
    Open(900, std::vector<LeaderboardEntry>(120, {"Rival", 100}));
    ShowTab("TrophyRoad");
    ShowTab("Leaderboard");
    EXPECT_FALSE(IsPinned());
    // Far enough to cut the player's row off, but not to hide it.
    List().OnWheel(-0.4f);
    RunFrames(2);
    EXPECT_TRUE(IsPinned());
    List().OnWheel(1);
    RunFrames(2);
    EXPECT_FALSE(IsPinned());
}

}  // namespace
}  // namespace smudgery
