/*
 * Drives the human with posted pointer and key events and with fed controller sticks, and checks
 * the speed, aim and item counts that come out. Hold and Lift act as a finger on a touch stick and
 * let frames run, since the character answers only as the game goes on. Heading reads the outcome
 * from the character's real speed, not from the input. Several tests turn on when the end of an
 * aim counts as a throw: a deflected stick let go throws, but one brought back to the middle, a
 * lost controller or a pause does not.
 */
#include "characters/CharacterTest.h"
#include "characters/input/PlayerInputController.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/touch/TouchControl.h"
#include "engine/ui/touch/TouchControls.h"

namespace smudgery {
namespace {

class PlayerInputTest : public CharacterTest {
protected:
    using Kind = InputEvent::Kind;

    PlayerInputTest() {
        m_human.Object().SetPosition({});
        m_human.SetArchetype(*Match().GetPlayerStats("Guardian"));
        TouchControls::SetOn(true);
        RunFrames(3);
    }

    static InputSystem& Inputs() { return Service<InputSystem>(); }

    /// Puts a finger on the stick and drags it to that deflection.
    void Hold(std::string_view stickName, Vec2 deflection, int finger) {
        // The finger lands on the centre first and is dragged later, so a deflection of 0.6 ends
        // at 0.6 of the stick's range and {} leaves it resting in the middle.
        const TouchStick& stick = ComponentOn<TouchStick>(stickName);
        const Vec2 center = stick.ScreenCenter();
        Inputs().Post({Kind::PointerDown, finger, center});
        RunFrames();
        Inputs().Post({Kind::PointerMove, finger, center + deflection * stick.ScreenRange()});
        RunFrames(2);
    }
    void Lift(int finger) {
        Inputs().Post({Kind::PointerUp, finger, {}});
        RunFrames(4);
    }
    // Waits for the speed to settle; a speed of 1 or less counts as standing still and gives the
    // zero vector, which tests compare exactly.
    Vec3 Heading() {
        RunSeconds(0.4f);
        return Length(m_human.Speed()) > 1 ? Normalized(m_human.Speed()) : Vec3(0);
    }

    Player& m_human = *Match().m_player;
    const APlayerInputController& m_input = *m_human.inputController;
};

TEST_F(PlayerInputTest, TwoFingersMoveAndAimAndLettingGoThrows) {
    Give(m_human, SKILL_TYPE::Bomb);
    RunFrames();
    EXPECT_EQ(ComponentOn<TouchStick>("AimStick").knob.idleSprite.Name(), "items/bomb");
    Hold("MoveStick", {1, 0}, 0);
    Hold("AimStick", {0, 0.6f}, 1);
    EXPECT_THAT(Heading(), IsNear(kRight, 0.02f));
    EXPECT_THAT(m_input.AimDirection(), IsNear(kForward * 0.6f, 0.02f));

    Lift(1);
    EXPECT_EQ(m_human.numItemsUsed(), 1);
    EXPECT_FALSE(ObjectNamed("AimStick").IsActive());
}

TEST_F(PlayerInputTest, OnlyAShortTouchIsATap) {
    Give(m_human, SKILL_TYPE::Mine);
    RunFrames();
    Hold("AimStick", {}, 0);
    RunSeconds(0.3f);
    Lift(0);
    EXPECT_EQ(m_human.numItemsUsed(), 0);

    // This finger is off the middle and lifted within a few frames, so it throws, unlike the
    // resting one above.
    Hold("AimStick", {1, 0}, 0);
    Lift(0);
    EXPECT_EQ(m_human.numItemsUsed(), 1);
    EXPECT_EQ(m_input.AimDirection(), Vec3(0));
}

TEST_F(PlayerInputTest, TheSkillButtonFillsAsTheSkillRecharges) {
    Inputs().Post({.kind = Kind::KeyDown, .key = Key::Space});
    RunFrames(3);
    ASSERT_TRUE(m_human.skill()->isRunning());
    // With a duration of 2 and a cooldown of 6 this would wait 5 seconds, 3 of them into the
    // recharge, hence the half-filled mask.
    RunSeconds(m_human.skill()->m_duration + m_human.skill()->m_cooldown / 2);
    EXPECT_NEAR(ObjectNamed("SkillButton").FindChild("Icon/Mask")->Get<Image>()->fillAmount(), 0.5f, 0.05f);
    EXPECT_EQ(m_human.numUsedSkills(), 1);
}

TEST_F(PlayerInputTest, AnUnpluggedControllerHandsBackToTouchAndWorksAgainWhenPluggedIn) {
    Give(m_human, SKILL_TYPE::Bomb);
    for (const bool localMultiplayer : {false, true}) {
        Match().m_localMultiplayer = localMultiplayer;
        InputDevice& pad = Inputs().AttachController();
        pad.leftStick.Feed({0, -1}, 0);
        // The aim is still held when the controller goes, so its loss must not pass for letting
        // go.
        pad.rightStick.Feed({1, 0}, 0);
        EXPECT_THAT(Heading(), IsNear(-kForward, 0.02f));
        EXPECT_FALSE(TouchControls::IsOn() && ComponentOn<TouchStick>("MoveStick").IsEnabled());

        Inputs().Detach(pad);
        EXPECT_EQ(Heading(), Vec3(0));
        EXPECT_EQ(m_human.numItemsUsed(), 0) << "the broken-off aim throws nothing";
        Hold("MoveStick", {-1, 0}, 0);
        EXPECT_THAT(Heading(), IsNear(-kRight, 0.02f));
        Lift(0);
    }
}

TEST_F(PlayerInputTest, ASecondPlayerNeedsASecondController) {
    m_human.Get<PlayerInputController>()->m_inputIndex = 1;
    Inputs().AttachController().leftStick.Feed({1, 0}, 0);
    EXPECT_EQ(Heading(), Vec3(0));
    Inputs().AttachController().leftStick.Feed({0, 1}, 0);
    EXPECT_THAT(Heading(), IsNear(kForward, 0.02f));
}

TEST_F(PlayerInputTest, PausingOrLosingTheFocusLetsGoWithoutThrowing) {
    Give(m_human, SKILL_TYPE::Bomb);
    RunFrames();
    for (const bool pause : {true, false}) {
        Hold("MoveStick", {1, 0}, 0);
        Hold("AimStick", {0, 1}, 1);
        pause ? Engine::SetPaused(true) : Inputs().ReleaseAll();
        // Ends the pause, so that Heading would see the character run on if the stick still
        // counted as held; no finger is lifted in either round.
        Engine::SetPaused(false);
        EXPECT_EQ(Heading(), Vec3(0));
        EXPECT_EQ(m_human.numItemsUsed(), 0) << pause;
    }
}

TEST_F(PlayerInputTest, BringingTheAimBackToTheMiddleCallsTheThrowOff) {
    Give(m_human, SKILL_TYPE::Bomb);
    RunFrames();
    Hold("AimStick", {0, 1}, 0);
    // Long enough not to be a tap, so that only the finger's place decides.
    RunSeconds(0.3f);
    Inputs().Post({Kind::PointerMove, 0, ComponentOn<TouchStick>("AimStick").ScreenCenter()});
    RunFrames(2);
    Lift(0);
    EXPECT_EQ(m_human.numItemsUsed(), 0);
}

TEST_F(PlayerInputTest, TheDebugKeysActOnTheHumanAlone) {
    Player& bot = Spawn("Guardian", 1, {8, 0, 8});
    for (Player* player : {&m_human, &bot}) Give(*player, SKILL_TYPE::Mine);
    for (const Key key : {Key::I, Key::D, Key::S}) {
        Inputs().Post({.kind = Kind::KeyDown, .key = key});
        RunFrames(3);
        EXPECT_TRUE(m_human.IsInvincible());
    }
    EXPECT_EQ(m_human.numItemsUsed() + m_human.numUsedSkills(), 2);
    // IsInvincible adds 0 or 1, so the sum is 0 only if none of the three holds for the bot.
    EXPECT_EQ(bot.numItemsUsed() + bot.numUsedSkills() + bot.IsInvincible(), 0);
}

}  // namespace
}  // namespace smudgery
