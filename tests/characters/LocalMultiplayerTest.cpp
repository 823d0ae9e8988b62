/*
 * Plays whole matches through virtual SDL controllers, so that a push on a stick goes from SDL
 * through the game's input to a character in a loaded scene. A Pad is plugged in by its
 * construction and unplugged by its destruction, which lets the two optionals of the multiplayer
 * fixture stand for plugging in and pulling out. ControllerTest opens the input as the base class,
 * before its tests or subclasses create a pad. Directions are read back from how far the
 * characters move.
 */
#include <SDL.h>

#include "characters/skills/Skill.h"
#include "engine/input/DesktopInput.h"
#include "engine/ui/touch/TouchControls.h"
#include "support/MatchTest.h"

namespace smudgery {
namespace {

/// A virtual game controller, plugged in for as long as it lives.
class Pad {
public:
    // Attaching returns a device index, which shifts as other devices come and go, so the instance
    // ID is kept instead.
    Pad()
        : m_id(SDL_JoystickGetDeviceInstanceID(SDL_JoystickAttachVirtual(
              SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0))) {}
    Pad(const Pad&) = delete;
    ~Pad() {
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == m_id) SDL_JoystickDetachVirtual(index);
        }
    }

    /// -1 is left and 1 is right.
    void Steer(int direction) const {
        // Only an opened joystick is found by its ID, so the input code must have picked up the
        // pad before this is called.
        SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(m_id), SDL_CONTROLLER_AXIS_LEFTX,
                                   static_cast<Sint16>(direction * SDL_JOYSTICK_AXIS_MAX));
    }
    void PressSkill() const {
        SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(m_id), SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    }

private:
    SDL_JoystickID m_id;
};

class ControllerTest : public MatchTest {
protected:
    ControllerTest() {
        // Without this SDL drops controller events while no window of the program has the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        DesktopInput::Open();
    }
};

TEST_F(ControllerTest, PlaysAPaintMatchToVictory) {
    const Pad pad;
    StartMatch("TheFort_PaintMode");
    pad.PressSkill();
    for (int lap = 0; lap < 30 && Match().IsPlaying(); ++lap) {
        pad.Steer(lap % 2 == 0 ? 1 : -1);
        RunSeconds(3);
    }
    // The button stays down for the whole match, yet counts as one use.
    EXPECT_EQ(Human().numUsedSkills(), 1);
    EXPECT_GT(TilesOf(Human().TeamId()), 80) << "a trail across the yard";
    ASSERT_TRUE(Match().isMatchOver());
    EXPECT_EQ(Match().gameResult(), GameResult::WIN);
}

class LocalMultiplayerTest : public ControllerTest {
protected:
    LocalMultiplayerTest() {
        m_first.emplace();
        m_second.emplace();
        Profile().AddSeenTutorial(GameMode::PAINT);
        Scene::LoadNow("SC_Dev_LocalMultiplayer");
        for (int frame = 0; frame < 900 && !Match().IsPlaying(); ++frame) RunFrames();
    }

    /// The ways in which the two characters run, once they have settled: -1, 0 or 1 along x.
    std::pair<int, int> Runs() {
        // The first wait lets an earlier run die down or a new one build up. Each Vec2 then holds
        // the human's x and the enemy's x, so a shift of (1.4, -0.2) becomes (1, 0).
        RunSeconds(0.4f);
        const Vec2 before(Human().GetPosition().x, Enemy().GetPosition().x);
        RunSeconds(0.2f);
        const Vec2 moved = Vec2(Human().GetPosition().x, Enemy().GetPosition().x) - before;
        return {Clamp(RoundToInt(moved.x), -1, 1), Clamp(RoundToInt(moved.y), -1, 1)};
    }

    std::optional<Pad> m_first;
    std::optional<Pad> m_second;
};

TEST_F(LocalMultiplayerTest, EachControllerDrivesItsOwnCharacter) {
    ASSERT_EQ(Match().Participants().size(), 2u);
    m_first->Steer(1);
    EXPECT_EQ(Runs(), std::pair(1, 0));
    m_first->Steer(0);
    m_second->Steer(-1);
    EXPECT_EQ(Runs(), std::pair(0, -1));
    EXPECT_FALSE(TouchControls::IsOn());

    m_second->PressSkill();
    RunFrames(3);
    EXPECT_TRUE(Enemy().skill()->isRunning());
    EXPECT_FALSE(Human().skill()->isRunning());
}

TEST_F(LocalMultiplayerTest, AnUnpluggedControllerAffectsOnlyItsOwnPlayerAndWorksAgain) {
    m_first->Steer(1);
    m_second->Steer(-1);
    EXPECT_EQ(Runs(), std::pair(1, -1));

    m_first.reset();
    m_second->Steer(1);
    EXPECT_EQ(Runs(), std::pair(0, 1));
    EXPECT_TRUE(TouchControls::IsOn());

    m_first.emplace();
    m_second.reset();
    RunFrames();
    m_first->Steer(-1);
    EXPECT_EQ(Runs(), std::pair(-1, 0));
    EXPECT_FALSE(TouchControls::IsOn());

    m_second.emplace();
    RunFrames();
    m_second->Steer(1);
    EXPECT_EQ(Runs(), std::pair(-1, 1));
}

}  // namespace
}  // namespace smudgery
