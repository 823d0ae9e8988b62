/*
 * Plays through the main menu as a player would: each test prepares the profile, opens the menu,
 * presses buttons by object name and then checks the scene, the profile and the reported events.
 * The Play button opens a game mode picker, where a rotation of timed modes advances as frames
 * run. Profile values are therefore mostly set before the step that reads them, and the number of
 * frames run after a click decides which state a test sees.
 */
#include "app/GamePreferences.h"
#include "characters/PlayerRenderSet.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "frontend/menu/GameModePill.h"
#include "profile/RewardManager.h"
#include "profile/colors/ColorsManager.h"
#include "support/GameTest.h"

namespace smudgery {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class MenuTest : public GameTest {
protected:
    // Every test starts with these two values already in the profile, before its own setup.
    MenuTest() {
        Profile().m_ftuxDone = true;
        Profile().m_startRandom = 0;
    }

    void OpenMenu() { GoTo(FlowManager::SCENE::MAIN_MENU); }
    void Press(std::string_view button) { Press(ObjectNamed(button)); }
    // Returns two frames after the click, so callers see the result without waiting. Tests that
    // need the very first frame click the button themselves and run a single frame.
    void Press(const SceneObject& button) {
        button.Get<Button>()->Click();
        RunFrames(2);
    }
    // Without a child name the object itself is tested. With one, the child is dereferenced at
    // once, so it has to exist even when it is expected to be inactive.
    static bool Shows(std::string_view object, std::string_view child = {}) {
        return (child.empty() ? ObjectNamed(object) : *ObjectNamed(object).FindChild(child)).IsActive();
    }
    static PlayerRenderSet& Views(std::string_view figure) { return ComponentOn<PlayerRenderSet>(figure); }
};

TEST_F(MenuTest, OpensOnTheProfilesCharacterAndGlidesToTheNext) {
    Profile().m_selectedCharacter = "Spinner";
    Profile().AddClaimedReward(2);
    OpenMenu();
    const SceneObject& camera = ObjectNamed("Camera");
    EXPECT_EQ(camera.Position().x, ObjectNamed("TheSpinner").Position().x);
    EXPECT_LT(camera.Position().z, -5);
    EXPECT_EQ(Views("TheSpinner").animator()->StateName(), "Wave");
    // The chosen figure stands one unit forward; the check after the glide expects it back at 0
    // once the next one has its turn.
    EXPECT_FLOAT_EQ(ObjectNamed("TheSpinner").Position().z, -1);

    Press("Right");
    // Only two frames have passed since the press, so the camera must still be on its way and not
    // have jumped to the Jumper.
    EXPECT_LT(camera.Position().x, 8.5f);
    RunSeconds(1);
    EXPECT_NEAR(camera.Position().x, ObjectNamed("TheJumper").Position().x, 0.01f);
    EXPECT_FLOAT_EQ(ObjectNamed("TheSpinner").Position().z, 0);
    // Reward 3 is not claimed here, so the Jumper appears locked with the trophies it needs, yet
    // browsing to it is enough to add it to the discovered characters.
    EXPECT_EQ(Views("TheJumper").selectedView()->Name(), "JumperLocked");
    EXPECT_EQ(ComponentOn<Text>("Needed").text(),
              std::to_string(RewardManager::instance().GetRewardTreshold(TROPHY_REWARD_TYPE::SKILL, 3)));
    EXPECT_EQ(ObjectNamed("Nickname").LocalScale(), Vec3(1));
    EXPECT_THAT(Profile().m_discoveredCharacters, ElementsAre("Spinner", "Jumper"));
}

TEST_F(MenuTest, TheWidestScreenStaysWithinAFramesBudget) {
    Screen::SetSize({2400, 1080});
    Profile().m_selectedCharacter = "Guardian";
    Profile().m_claimedRewards = {1, 2, 3, 4, 5, 6, 7};
    OpenMenu();
    // The statistics read below are those of the last drawing, so the capture has to come first.
    Drawing::Capture();
    EXPECT_LT(Drawing::LastStats().triangles, 60'000);
    EXPECT_LT(Drawing::LastStats().draws, 300);
}

TEST_F(MenuTest, RevealsAndSelectsTheWaitingCharacter) {
    Profile().AddClaimedReward(3);
    // The reward is already claimed, but while it waits here the figure still appears locked. The
    // reveal swaps the view, selects the character and resets this to -1, all within the 0.2
    // seconds run below.
    RewardManager::instance().m_skillToUnlock = 3;
    FlowManager::Instance().GoToMainMenu(true);
    RunFrames(2);
    EXPECT_EQ(Views("TheJumper").selectedView()->Name(), "JumperLocked");
    EXPECT_EQ(Profile().m_selectedCharacter, "Dasher");

    RunSeconds(0.2f);
    EXPECT_EQ(Views("TheJumper").selectedView()->Name(), "Jumper");
    EXPECT_EQ(Profile().m_selectedCharacter, "Jumper");
    EXPECT_EQ(RewardManager::instance().m_skillToUnlock, -1);
    EXPECT_TRUE(Shows("Play"));
}

TEST_F(MenuTest, TheDpadPushesTheRowUnlessThePickerIsOpen) {
    OpenMenu();
    InputDevice& pad = Service<InputSystem>().AttachController();
    Service<InputSystem>().MarkActive(pad);
    // Holds the button for one frame and then releases it, so the next push is a new press. The
    // name is returned by value, as it stands after that frame.
    const auto push = [&](InputButton& button) {
        button.Feed(true);
        RunFrames();
        button.Feed(false);
        return Profile().m_selectedCharacter;
    };
    EXPECT_EQ(push(pad.dpadRight), "Dasher");
    EXPECT_EQ(push(pad.dpadLeft), "Speeder");
    EXPECT_EQ(push(pad.dpadRight), "Dasher");
    Press("Play");
    // The same push moved from Dasher to Speeder above; with the picker open the selection has to
    // stay.
    EXPECT_EQ(push(pad.dpadLeft), "Dasher");
}

TEST_F(MenuTest, TheSoundSwitchIsKeptAndOnlyThePlayersUseIsReported) {
    OpenMenu();
    Press("Sound");
    RestartGame();
    OpenMenu();
    EXPECT_FALSE(GamePreferences::Instance().m_soundActive);
    // The switch works in reverse: on means that the sound is off.
    EXPECT_TRUE(ComponentOn<Toggle>("Sound").isOn());
    // Exactly one report is expected for the press, the restart and the second opening, so setting
    // the switch from the stored preference must not count as a use.
    EXPECT_THAT(Reported("game.UIAction"), ElementsAre(HasSubstr("Sound")));
}

TEST_F(MenuTest, APickedColourIsStoredShownAndReported) {
    Profile().AddClaimedReward(102);
    Profile().AddUnseenColor(2);
    OpenMenu();
    EXPECT_TRUE(Shows("Colors", "New"));
    Press("Colors");
    EXPECT_TRUE(Shows("PURPLE", "New"));
    Press("PURPLE");

    const ColorScheme& purple = *ColorsManager::instance().GetColorPair(2).m_playerColor;
    EXPECT_EQ(Profile().m_selectedColor, 2);
    EXPECT_FALSE(Profile().IsAnyColorUnseen());
    EXPECT_EQ(ComponentOn<Image>("Colors").color(), purple.uiColor);

    // Opens the palette again; the tick must have moved to the new colour.
    Press("Colors");
    EXPECT_TRUE(Shows("PURPLE", "Tick"));
    EXPECT_FALSE(Shows("GREEN", "Tick"));
    // Picking the colour already worn is reported too. The first report names both GREEN and
    // PURPLE, the second only PURPLE.
    Press("PURPLE");
    EXPECT_THAT(Reported("general.colorChanged"), ElementsAre(AllOf(HasSubstr("GREEN"), HasSubstr("PURPLE")),
                                                              AllOf(Not(HasSubstr("GREEN")), HasSubstr("PURPLE"))));
}

TEST_F(MenuTest, ThePaletteLeavesTheCharactersNameInSight) {
    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{2400, 1080}, Vec2i{1024, 768}, Vec2i{720, 1280}}) {
        Screen::SetSize(size);
        OpenMenu();
        Press("Colors");
        RunSeconds(0.5f);
        const Rect palette = ComponentOn<RectTransform>("Palette").ScreenRect();
        const Rect name = ComponentOn<RectTransform>("Archetype").ScreenRect();
        // Two rectangles are apart if one ends before the other begins on either axis. Touching
        // edges count as apart: a name ending at x 400 and a palette starting at 400 pass.
        const bool apart = palette.x >= name.x + name.width || name.x >= palette.x + palette.width ||
                           palette.y >= name.y + name.height || name.y >= palette.y + palette.height;
        EXPECT_TRUE(apart) << size.x << "x" << size.y;
        EXPECT_TRUE(palette.x >= 0 && palette.y >= 0 && palette.x + palette.width <= size.x &&
                    palette.y + palette.height <= size.y)
            << size.x << "x" << size.y;
    }
}

TEST_F(MenuTest, AVariantHidesItsCardsEvenWhenTheRotationAdvances) {
    WriteAsset("data/ABTestingData.yaml",
               "m_abTests: [{id: Quiet, rewardData: Rewards/ItemBoxes, itemBoxAsMain: true, liveOpsEnabled: false}]");
    // The restart comes after the data is written and before the profile is set up, so the menu
    // opens with the variant and with exactly the values below.
    RestartGame();
    Profile().m_ftuxDone = true;
    Profile().m_selectedGameMode = GameMode::CUSTOM;
    Profile().m_currentGameModeIndex = 0;
    Profile().m_nextGameModeIndex = 1;
    OpenMenu();
    Press("Play");
    // The index still moves from 0 to 1 with live ops disabled; only the cards stay hidden, and
    // the selection falls back from CUSTOM to PAINT.
    EXPECT_EQ(Profile().m_currentGameModeIndex, 1);
    for (const char* card : {"CUSTOM", "Upcoming", "BOX_ITEMS"}) EXPECT_FALSE(Shows(card)) << card;
    EXPECT_TRUE(Shows("PAINT", "Selected"));
}

TEST_F(MenuTest, ALiveOpsModeThatIsNotRunningIsNotSelected) {
    Profile().m_selectedGameMode = GameMode::CUSTOM;
    OpenMenu();
    Press("Play");
    // Play only opened the picker; this button starts the selected mode, which has to be PAINT
    // although the profile names CUSTOM.
    Press("PlayMode");
    EXPECT_EQ(FlowManager::Instance().m_lastGameMode, GameMode::PAINT);
}

TEST_F(MenuTest, TheSelectedCardShowsWhenTheRotationAddsOneAndWhenTheScreenTurns) {
    OpenMenu();
    Press("Play");
    // Without the added card the position check below would prove little, so the test stops here
    // if it is absent.
    ASSERT_TRUE(Shows("Upcoming"));
    const ScrollView& strip = ComponentOn<ScrollView>("Strip");
    EXPECT_LT(strip.normalizedPosition(Axis::Horizontal), 0.01f);
    Screen::SetSize({720, 1280});
    // Gives the layout time to follow the new size before the same strip is measured again.
    RunFrames(2);
    EXPECT_LT(strip.normalizedPosition(Axis::Horizontal), 0.01f);
}

TEST_F(MenuTest, AnUnseenModeComesForwardAsFarAsTheSelectedCardStaysWhole) {
    Profile().m_unseenGameModes = {static_cast<int>(GameMode::PAINT_BUCKET)};
    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{2400, 1080}, Vec2i{1024, 768}, Vec2i{720, 1280}}) {
        Screen::SetSize(size);
        OpenMenu();
        Press("Play");
        RunSeconds(1);
        // Both the selected card's marker and the unseen mode's card must fit between the left and
        // right screen edges, at each size.
        for (const char* card : {"PAINT/Selected", "PAINT_BUCKET"}) {
            const Rect area = ObjectNamed("Picker")
                                  .FindChild(std::string("Strip/Content/") + card)
                                  ->Get<RectTransform>()
                                  ->ScreenRect();
            EXPECT_TRUE(area.x >= 0 && area.x + area.width <= size.x) << card << " at " << size.x << "x" << size.y;
        }
    }
}

TEST_F(MenuTest, TheRunningLiveOpsCardIsCentredAndTellsOfItsMode) {
    Profile().m_selectedGameMode = GameMode::CUSTOM;
    Profile().m_nextGameModeIndex = 1;
    Profile().m_currentGameModeIndex = 0;
    OpenMenu();
    // Clicked directly because Press would run two frames and pass the one checked below.
    ComponentOn<Button>("Play").Click();
    RunFrames();
    // This is the frame in which the rotation advances.
    EXPECT_EQ(ObjectNamed("CUSTOM").FindChild("EndsIn/Value")->Get<Text>()->text(), "4h");
    RunFrames(2);
    // Close to 1 is the far end of the strip, while the tests with PAINT selected expect it near
    // 0.
    EXPECT_GT(ComponentOn<ScrollView>("Strip").normalizedPosition(Axis::Horizontal), 0.99f);

    Press(*ObjectNamed("CUSTOM").FindChild("Info"));
    const Ref<SceneObject> bubble = ComponentOn<GameModePill>("CUSTOM").tutorialInstance();
    EXPECT_TRUE(bubble->IsActive());
    // The rotation has moved from index 0 to 1, so the bubble must carry the text of mode 1.
    EXPECT_EQ(bubble->GetInChildren<Text>()->text(), LiveOpsConfig::Load().ModeAt(1)->m_info);
    // Pressing another card has to close the bubble.
    Press("Upcoming");
    EXPECT_FALSE(bubble->IsActive());
}

TEST_F(MenuTest, ThePickersLiveOpsClockWaitsNoLongerThanThePeriodItCounts) {
    // Change times left by a clock that was set back a day, or by one that once ran to 2100.
    struct Case {
        int current;
        int64_t changeAt;
        const char* timer;
        const char* shown;
        int64_t period;
    };
    // The first change time lies a day ahead, yet the timer must read 5m, the 300 seconds of its
    // period; the second must read 4h, which is 14400 seconds.
    for (const Case& each : {Case{-1, Time::UnixSeconds() + 24 * 3600, "Upcoming/StartsIn/Timer/Value", "5m", 300},
                             Case{0, 4'102'444'800, "CUSTOM/EndsIn/Value", "4h", 14400}}) {
        SCOPED_TRACE(each.shown);
        OpenMenu();
        // Set after the menu has opened and before the picker does, so the picker meets these
        // values on its first frame.
        Profile().m_currentGameModeIndex = each.current;
        Profile().m_nextGameModeIndex = each.current + 1;
        Profile().m_gameModeChangeTimestamp = each.changeAt;
        ComponentOn<Button>("Play").Click();
        RunFrames();  // The picker's first frame, where the clock is first read.
        EXPECT_EQ(ObjectNamed("Picker").FindChild(std::string("Strip/Content/") + each.timer)->Get<Text>()->text(),
                  each.shown);
        // One second past the period is enough for the next mode to begin: index -1 becomes 0, and
        // 0 becomes 1.
        Engine::SkipTime(each.period + 1);
        RunFrames();
        EXPECT_EQ(Profile().m_currentGameModeIndex, each.current + 1) << "the mode after it has begun";
    }
}

TEST_F(MenuTest, TheLoadingScenesVariantButtonsShowInDebugBuildsOnly) {
    Profile().m_tutorialDone = true;
    FlowManager::Instance().GoTo(FlowManager::SCENE::LOADING, true);
    RunFrames();
    // Compares with the build type instead of a fixed value, so the test holds in both kinds of
    // build.
    EXPECT_EQ(Shows("Variants"), Engine::IsDebugBuild());
}

}  // namespace
}  // namespace smudgery
