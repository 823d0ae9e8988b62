/*
 * Checks the trophy road, the claiming of its rewards, the screens that reveal a new character or
 * colour, and the menu's button to the road. Most tests write a reward list into RewardManager and
 * trophy counts into the profile, then enter the scene, so both have to be in place before the
 * road opens. What happened is read back from scene objects, sounds, reports and the profile.
 * Because the road animates, many checks depend on how long the test has run since opening.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/render/Screen.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Scrollbar.h"
#include "foundation/debug/Debug.h"
#include "frontend/road/RewardIcons.h"
#include "frontend/road/ScreenTrophyRoad.h"
#include "frontend/road/TrophyThreshold.h"
#include "profile/RewardManager.h"
#include "profile/colors/ColorsManager.h"
#include "support/GameTest.h"

namespace smudgery {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Not;
using SCENE = FlowManager::SCENE;

constexpr int kSpeeder = 1;
constexpr int kCyan = 101;
constexpr int kBuckets = 201;

/// On a short road: a character at 10 trophies, a colour at 20 and a mode at 40.
class TrophyRoadTest : public GameTest {
protected:
    TrophyRoadTest() {
        using enum TROPHY_REWARD_TYPE;
        // The first number is the id that a claim records in the profile and the last is the
        // trophy count that reaches the step. The third is the value within the reward's type,
        // which is why the unseen colours below hold 1 and not 101.
        RewardManager::instance().m_rewards = {
            {kSpeeder, SKILL, 1, 10}, {kCyan, COLOR, 1, 20}, {kBuckets, GAMEMODE, 1, 40}};
    }

    // The road animates from the count it showed last to the present one, so equal arguments open
    // it with nothing left to fill.
    void OpenRoad(int shown, int trophies) {
        Profile().m_lastTrophies = shown;
        Profile().m_trophies = trophies;
        GoTo(SCENE::TROPHY_ROAD);
    }

    // A step is its index in the search result, so the tests rely on that order being the order of
    // the rewards along the road.
    static SceneObject& PartOf(size_t step, std::string_view path) {
        return *Scene::FindAll<TrophyThreshold>().at(step)->Object().FindChild(path);
    }
    static float FillOf(size_t step) { return PartOf(step, "Track/Fill").Get<Image>()->fillAmount(); }
    static void Claim(size_t step) { PartOf(step, "Reward/Pending/Claim").Get<Button>()->Click(); }

    // Lists the active state objects step by step. A step that showed two states, or none, would
    // add or drop an entry, so comparing the list also checks that the states exclude each other.
    // The loop expects the three steps of the fixture's road.
    static std::vector<std::string> States() {
        std::vector<std::string> states;
        for (size_t step = 0; step < 3; ++step) {
            for (const std::string state : {"Locked", "Pending", "Claimed"}) {
                if (PartOf(step, "Reward/" + state).IsActive()) states.push_back(state);
            }
        }
        return states;
    }
};

TEST_F(TrophyRoadTest, NewTrophiesFillOneStepAfterTheOther) {
    OpenRoad(5, 25);
    EXPECT_THAT(States(), ElementsAre("Locked", "Locked", "Locked"));
    // The fill begins at the count shown last, 5 of 10, and has already moved a little by now,
    // hence strictly more than a half.
    EXPECT_THAT(FillOf(0), AllOf(testing::Gt(0.5f), testing::Lt(1)));
    EXPECT_EQ(FillOf(1), 0);
    EXPECT_TRUE(Audio::IsPlaying("bar_progress"));
    EXPECT_FALSE(ObjectNamed("Counter").IsActive());

    RunSeconds(1.5f);
    EXPECT_THAT(States(), ElementsAre("Pending", "Locked", "Locked"));
    EXPECT_THAT(Audio::PlayedInScene(), Contains("unlock"));

    int silentFrames = 0;
    // The counter appears when the filling is over and so ends the loop. The limit of 600 frames
    // keeps the test from hanging if it never does.
    for (int frame = 0; frame < 600 && !ObjectNamed("Counter").IsActive(); ++frame, RunFrames()) {
        if (!Audio::IsPlaying("bar_progress")) ++silentFrames;
    }
    EXPECT_LE(silentFrames, 1) << "the sound starts over in the frame after it has run out";
    EXPECT_THAT(States(), ElementsAre("Pending", "Pending", "Locked"));
    // The third step spans 20 to 40 trophies, so 25 fills (25 - 20) / (40 - 20) = 0.25 of it.
    EXPECT_THAT(FillOf(2), FloatNear(0.25f, 0.002f));
    EXPECT_FALSE(Audio::IsPlaying("bar_progress"));
    EXPECT_EQ(Profile().m_lastTrophies, 25);

    const Rect bar = PartOf(2, "Track/Fill").Get<RectTransform>()->ScreenRect();
    EXPECT_TRUE(ObjectNamed("Counter").IsActive());
    // The counter stands at the tip of the fill, a quarter of the way along the third bar.
    EXPECT_NEAR(ObjectNamed("Counter").Position().x, bar.x + bar.width / 4, 1);
}

TEST_F(TrophyRoadTest, OpensWithTheWaitingCardOrElseThePlayersPlaceInFullView) {
    using enum TROPHY_REWARD_TYPE;
    std::vector<Reward>& rewards = RewardManager::instance().m_rewards;
    rewards.clear();
    for (int step = 0; step < 30; ++step) rewards.push_back({500 + step, COLOR, 1, 10 * (step + 1)});
    constexpr int kWaiting = 17;

    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{2400, 1080}, Vec2i{1024, 768}, Vec2i{720, 1280}}) {
        Screen::SetSize(size);
        // A part counts as whole when all four of its edges lie on the screen; touching the border
        // is allowed.
        const auto whole = [&](const SceneObject& part) {
            const Rect area = part.Get<RectTransform>()->ScreenRect();
            return area.x >= 0 && area.y >= 0 && area.x + area.width <= size.x && area.y + area.height <= size.y;
        };
        // Claims made for the previous screen size would otherwise stay, and the first card would
        // no longer be waiting.
        Profile().m_claimedRewards.clear();
        // Four trophies reach no reward, the first being at 10, so no card waits and the view has
        // to show the player's own place.
        OpenRoad(4, 4);
        RunSeconds(3);
        EXPECT_TRUE(whole(*ObjectNamed("Start").FindChild("Plate"))) << size.x << "x" << size.y;
        EXPECT_TRUE(whole(*ObjectNamed("Counter").FindChild("Bubble"))) << size.x << "x" << size.y;

        // The first card waits: both it and the road's start are seen whole.
        OpenRoad(15, 15);
        RunSeconds(4);
        EXPECT_TRUE(whole(*ObjectNamed("Start").FindChild("Plate"))) << size.x << "x" << size.y;
        EXPECT_TRUE(whole(PartOf(0, "Reward"))) << size.x << "x" << size.y;

        // Step n is reached at 10 * (n + 1) trophies, so 205 trophies reach steps 0 to 19.
        // Claiming all of them but step 17, which is at 180, leaves a single waiting card.
        for (int step = 0; step < 20; ++step) {
            if (step != kWaiting) Profile().AddClaimedReward(500 + step);
        }
        OpenRoad(205, 205);
        RunSeconds(4);
        const Rect card = PartOf(kWaiting, "Reward").Get<RectTransform>()->ScreenRect();
        EXPECT_TRUE(whole(PartOf(kWaiting, "Reward"))) << size.x << "x" << size.y;
        EXPECT_NEAR(card.x + card.width / 2, size.x / 2, 2) << size.x << "x" << size.y;
    }
}

// The view glides towards the waiting card and, once it is within a hundredth of the road, snaps onto it.
TEST_F(TrophyRoadTest, TheGlideToTheWaitingCardEndsWithASnap) {
    using enum TROPHY_REWARD_TYPE;
    std::vector<Reward>& rewards = RewardManager::instance().m_rewards;
    rewards.clear();
    for (int step = 0; step < 30; ++step) rewards.push_back({500 + step, COLOR, 1, 10 * (step + 1)});
    for (int step = 0; step < 20; ++step) {
        // Step 3 is the one reached step left unclaimed, so the view must travel to it and not to
        // the player's place at 205.
        if (step != 3) Profile().AddClaimedReward(500 + step);
    }
    OpenRoad(205, 205);
    const Scrollbar& view = ComponentOn<Scrollbar>("Position");
    // The first sample is taken before any further frame runs, so the list holds the start of the
    // glide as well.
    std::vector<float> values{view.value()};
    for (int frame = 0; frame < 150; ++frame, RunFrames()) values.push_back(view.value());

    const float target = values.back();
    // The view rests on one exact value after the snap, so the first sample equal to the last one
    // marks the frame in which it snapped.
    const auto snap = std::ranges::find(values, target);
    // This has to be an assertion that stops the test, because the checks below read the sample
    // before the snap, which must exist.
    ASSERT_GT(snap - values.begin(), 2) << "the view glides";
    EXPECT_GE(std::abs(*(snap - 1) - target), 0.01f) << "the glide stops short of the card, then snaps";
    // Together with the check above, this holds the threshold from both sides: the last gap before
    // the snap is at least 0.01 and less than 0.011.
    EXPECT_LT(std::abs(*(snap - 1) - target), 0.011f);
    EXPECT_NEAR(PartOf(3, "Reward").Get<RectTransform>()->ScreenRect().Center().x, 640, 2);
}

TEST_F(TrophyRoadTest, TheFillRunsOnPastTheLastReward) {
    OpenRoad(35, 50);
    // At 35 trophies the last reward, at 40, is still ahead. The third step has to fill up first,
    // so the track beyond it starts empty.
    EXPECT_EQ(PartOf(2, "LastTrack/Fill").Get<Image>()->fillAmount(), 0);
    RunSeconds(2);
    EXPECT_EQ(PartOf(2, "LastTrack/Fill").Get<Image>()->fillAmount(), 1);
    EXPECT_NEAR(ObjectNamed("Counter").Position().x, PartOf(2, "Goal").Position().x, 1);
    // The goal is shown on the last step; step 1 stands for those before it.
    EXPECT_FALSE(PartOf(1, "Goal").IsActive());
    EXPECT_EQ(Profile().m_lastTrophies, 50);
}

TEST_F(TrophyRoadTest, NothingFillsWithoutNewTrophiesAndAClaimedRewardStaysClaimed) {
    Profile().AddClaimedReward(kBuckets);
    OpenRoad(10, 10);
    // Exactly 10 trophies already reach the step at 10. The last step shows as claimed although 10
    // trophies are far from its 40, so a recorded claim outweighs the count.
    EXPECT_THAT(States(), ElementsAre("Pending", "Locked", "Claimed"));
    EXPECT_THAT(Audio::PlayedInScene(), Not(Contains("bar_progress")));
    EXPECT_TRUE(ObjectNamed("Counter").IsActive());
}

TEST_F(TrophyRoadTest, ARewardIsRecordedOnceHoweverOftenItIsPressed) {
    OpenRoad(40, 40);
    Claim(0);
    EXPECT_THAT(*ReadFile(DataPath("SaveData.sav")), HasSubstr("\nclaimed_rewards:1@\n")) << "in the file at once";
    // Step 0 is pressed again and step 1 twice in a row, all without leaving the scene.
    for (const size_t step : {0, 1, 1}) Claim(step);
    // No reward on this road has 999 as its id or its index, so this call must leave the list of
    // claims as it is.
    ComponentOn<ScreenTrophyRoad>("Road").OnButtonClaimPressed(999);
    GoTo(SCENE::TROPHY_ROAD);
    EXPECT_FALSE(Profile().m_trophyroadFinished);

    for (const size_t step : {2, 2}) Claim(step);
    // Six presses on three cards leave three entries, in the order in which the rewards were first
    // claimed.
    EXPECT_THAT(Profile().m_claimedRewards, ElementsAre(kSpeeder, kCyan, kBuckets));
    EXPECT_THAT(Profile().m_unseenColors, ElementsAre(1));
    EXPECT_THAT(Profile().m_unseenGameModes, ElementsAre(1));
    // There is one report for each reward, not one for each press.
    EXPECT_THAT(Reported("general.unlockMilestone"),
                ElementsAre(HasSubstr(R"("rewardItem":"")"), HasSubstr(R"("rewardItem":"CYAN")"),
                            HasSubstr(R"("rewardItem":"PAINT_BUCKET")")));
    GoTo(SCENE::NEW_COLOR);
    EXPECT_TRUE(Profile().m_trophyroadFinished);
}

TEST_F(TrophyRoadTest, AClaimedModeIsNotPlayedWithALockedCharacter) {
    OpenRoad(40, 40);
    // The profile names a character whose reward has not been claimed. Claiming the mode must then
    // replace that choice, here with Dasher.
    Profile().m_selectedCharacter = "Speeder";
    Claim(2);
    EXPECT_EQ(Profile().m_selectedCharacter, "Dasher");

    Profile().m_selectedCharacter = "Speeder";
    // With Speeder's own reward on record, pressing the mode's card leaves the selection alone.
    Profile().AddClaimedReward(kSpeeder);
    Claim(2);
    EXPECT_EQ(Profile().m_selectedCharacter, "Speeder");
}

TEST_F(TrophyRoadTest, TheDevelopersControlAddsTrophiesToTheSameSteps) {
    OpenRoad(3, 3);
    // The button shows in debug builds only, but its handler is called directly below, so the rest
    // of the test runs in either build.
    EXPECT_EQ(ObjectNamed("AddTrophies").IsActive(), Debug::isDebugBuild());
    ComponentOn<ScreenTrophyRoad>("Road").OnButtonAddTrophiesPressed();
    // The handler adds five trophies: 3 becomes 8. The three thresholds counted next show that the
    // road was not built a second time on top of the first.
    EXPECT_EQ(ObjectNamed("Counter").GetInChildren<Text>()->text(), "8");
    EXPECT_EQ(Scene::FindAll<TrophyThreshold>().size(), 3);
}

TEST_F(TrophyRoadTest, ARoadWithoutRewardsStillOpens) {
    RewardManager::instance().m_rewards.clear();
    OpenRoad(0, 5);
    // There is no step to fill, yet the count shown last must still catch up with the present one.
    EXPECT_EQ(Profile().m_lastTrophies, 5);
}

TEST_F(TrophyRoadTest, ACharacterIsRevealedInStagesAndKeepsWaiting) {
    RewardManager::instance().m_skillToUnlock = 3;
    GoTo(SCENE::NEW_CHARACTER);
    // Names come out in the order of this array, not in the order in which the objects appeared,
    // so each expected list says what is visible at that moment.
    const auto shown = [] {
        std::vector<std::string> names;
        for (const char* name : {"BigName", "JumperLocked", "Jumper", "Panels", "Back", "Equip"}) {
            if (ObjectNamed(name).IsActive()) names.emplace_back(name);
        }
        return names;
    };
    EXPECT_THAT(shown(), ElementsAre("JumperLocked"));
    RunSeconds(1);
    EXPECT_THAT(shown(), ElementsAre("BigName", "JumperLocked"));
    RunSeconds(1);
    EXPECT_THAT(shown(), ElementsAre("BigName", "Jumper"));
    RunSeconds(1);
    EXPECT_THAT(shown(), ElementsAre("BigName", "Jumper", "Panels", "Back", "Equip"));
    // Watching the reveal does not use it up: the pending unlock is still set afterwards.
    EXPECT_EQ(RewardManager::instance().m_skillToUnlock, 3);
}

TEST_F(TrophyRoadTest, ANewColorIsShownOnThePlayersCharacterAndChosenOnlyByEquipping) {
    Profile().m_selectedCharacter = "Builder";
    OpenRoad(20, 20);
    Claim(1);
    RunSeconds(1);
    // The figure is looked up by the name of the selected character, so a view that ignored the
    // selection would fail here. It must also be active, since the paint of a hidden figure would
    // prove nothing.
    const auto paintOf = [](const char* figure) {
        const SceneObject& view = *ObjectNamed(figure).FindChild("Pivot/Builder");
        EXPECT_TRUE(view.IsActive());
        return view.GetInChildren<Renderer>()->material.GetColor("_Color");
    };
    // The old look wears pair 0, the selected colour, and the new look pair 1, the value of the
    // reward just claimed.
    EXPECT_EQ(paintOf("OldLook"), ColorsManager::instance().GetColorPair(0).m_playerColor->character);
    EXPECT_EQ(paintOf("NewLook"), ColorsManager::instance().GetColorPair(1).m_playerColor->character);
    EXPECT_EQ(Profile().m_selectedColor, 0);

    ComponentOn<Button>("Equip").Click();
    EXPECT_THAT(Reported("general.colorChanged"), ElementsAre(HasSubstr(R"("oldColor":"GREEN","newColor":"CYAN")")));
    // Checking after a restart shows that both the choice and the mark that the colour has been
    // seen outlast the running game.
    RestartGame();
    EXPECT_EQ(Profile().m_selectedColor, 1);
    EXPECT_FALSE(Profile().IsAnyColorUnseen());
}

TEST_F(TrophyRoadTest, TheMenusButtonShowsTheWaitingOrElseTheNextReward) {
    // The fill runs from the previous threshold to the next: 4 of 10 gives 0.4, and 25 between 20
    // and 40 gives 0.25. It is full while a reached reward waits, as Cyan does in the second case,
    // and when the road is finished.
    const struct {
        int trophies;
        std::vector<int> claimed;
        float fill;
        const char* picture;
        bool waiting;
    } cases[] = {
        {4, {}, 0.4f, "Speeder", false},
        {25, {kSpeeder}, 1, "Color1", true},
        {25, {kSpeeder, kCyan}, 0.25f, "Buckets", false},
        {50, {kSpeeder, kCyan, kBuckets}, 1, "Done", false},
    };
    const std::string menu = "objects:\n  Menu: {base: UI/Screen, children: {Way: {base: Road/MenuButton}}}";
    // Opened once before the cases change the profile, the menu keeps its button hidden.
    OpenScene(menu);
    EXPECT_FALSE(ObjectNamed("Way").IsActive());
    for (const auto& [trophies, claimed, fill, picture, waiting] : cases) {
        SCOPED_TRACE(picture);
        Profile().m_trophies = trophies;
        Profile().m_claimedRewards = claimed;
        OpenScene(menu);
        RunFrames();
        EXPECT_EQ(ComponentOn<Text>("Trophies").text(), std::to_string(trophies));
        EXPECT_FLOAT_EQ(ComponentOn<Image>("Fill").fillAmount(), fill);
        EXPECT_TRUE(ObjectNamed(picture).IsActive());
        EXPECT_EQ(ObjectNamed("Waiting").IsActive(), waiting);
    }
}

TEST_F(TrophyRoadTest, IconsIgnoreRewardsThatTheyHaveNoPictureFor) {
    using enum TROPHY_REWARD_TYPE;
    OpenScene("objects:\n  Menu: {base: UI/Screen, children: {Icons: {base: Road/RewardIcons}}}");
    RewardIcons& icons = ComponentOn<RewardIcons>("Icons");
    // These are an invalid type and values without a picture, among them colours on both sides of
    // the range. Both calls must pass over them.
    for (const auto& [type, value] : {std::pair{INVALID, 0}, {SKILL, 1}, {COLOR, -1}, {COLOR, 6}, {GAMEMODE, 0}}) {
        icons.SetIconVisible(type, value, true);
        icons.SetTextColor(type, value, kInk);
    }
    // No image turns up as long as none has been switched on. The mode with value 2 below is the
    // counterpart that does have a picture.
    EXPECT_FALSE(icons.Object().GetInChildren<Image>());

    icons.SetIconVisible(GAMEMODE, 2, true);
    icons.SetTextColor(GAMEMODE, 2, kInk);
    EXPECT_TRUE(ObjectNamed("TicTacToe").IsActive());
    EXPECT_EQ(ObjectNamed("TicTacToe").GetInChildren<Text>()->color(), kInk);
}

}  // namespace
}  // namespace smudgery
