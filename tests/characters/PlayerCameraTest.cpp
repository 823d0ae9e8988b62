#include "characters/CharacterTest.h"
#include "characters/PlayerCamera.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {
namespace {

class PlayerCameraTest : public CharacterTest {
protected:
    /// The ground under a point of the screen, given in shares of its size.
    static Vec3 GroundAt(Vec2 share) {
        const Ray ray = Camera::Main()->ScreenPointToRay(share * Vec2(Screen::Size()));
        return ray.At(-ray.origin.y / ray.direction.y);
    }
    void Follow(const Vec3& position) {
        Match().m_player->Object().SetPosition(position);
        RunFrames(2);
    }

    PlayerCamera& m_camera = *Scene::FindFirst<PlayerCamera>();
};

TEST_F(PlayerCameraTest, FollowsButKeepsTheLevelInView) {
    Follow({2, 0, -1});
    EXPECT_THAT(GroundAt({0.5f, 0.5f}), IsNear(Vec3(2, 0, -1), 0.05f));
    EXPECT_NEAR(GroundAt({1, 0.5f}).x - GroundAt({0, 0.5f}).x, 24, 0.5f);

    Follow({-15, 0, -11});
    EXPECT_NEAR(GroundAt({0.5f, 0}).z, -12, 0.05f);
    EXPECT_NEAR(GroundAt({0, 0.5f}).x, -16, 1.5f);

    // Upright it sees deeper than the level is, so it stays in the middle, but for a character that would stand
    // low among the controls along the bottom: then it stays low enough to keep the character above them.
    Screen::SetSize({720, 1280});
    Follow({-15, 0, -3});
    EXPECT_NEAR(GroundAt({0.5f, 0}).z, -GroundAt({0.5f, 1}).z, 0.05f);
    Follow({-15, 0, -11});
    EXPECT_NEAR(Camera::Main()->WorldToScreenPoint(Match().m_player->GetPosition()).y / 1280, 0.42f, 0.01f);
}

// The south edge is open: off it the character falls into the sea, and the camera follows it down.
TEST_F(PlayerCameraTest, KeepsACharacterInViewAsItFallsOffAnEdgeAndSplashesItsTeamsColour) {
    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{720, 1280}}) {
        Screen::SetSize(size);
        Player& human = *Match().m_player;
        Follow({0, 0, -11});
        human.Object().SetPosition({0, 0, -13});
        int frames = 0;
        for (; human.Object().IsActive() && frames < 90; ++frames) {
            RunFrames();
            const Vec3 seen = Camera::Main()->WorldToScreenPoint(human.GetPosition());
            ASSERT_TRUE(seen.x > 0 && seen.x < size.x && seen.y > 0 && seen.y < size.y)
                << "off the screen at " << seen.x << ", " << seen.y << " after " << frames << " frames";
        }
        ASSERT_FALSE(human.Object().IsActive());

        const Vec3 entry = WithY(human.GetPosition(), Player::kDeathHeight);
        std::vector<Ref<ParticleSystem>> splashes = Scene::FindAll<ParticleSystem>();
        std::erase_if(splashes, [&](const Ref<ParticleSystem>& effect) {
            return !effect->IsPlaying() || Distance(effect->Object().Position(), entry) > 1;
        });
        ASSERT_FALSE(splashes.empty());
        EXPECT_EQ(splashes.front()->material.GetColor().WithAlpha(1),
                  Match().GetTeamColorScheme(0).general.WithAlpha(1));
        EXPECT_THAT(Audio::PlayedInScene(), testing::Contains("death"));
        RunSeconds(2.5f);
    }
}

TEST_F(PlayerCameraTest, ShakesForNearExplosionsAndForBadNewsAboutTrees) {
    Follow({});
    m_camera.Explosion({12, 0, 0}, 3, 1, 1);
    EXPECT_EQ(m_camera.shakeTimer, 0);
    m_camera.Shake(2);
    m_camera.Explosion({9, 0, 0}, 3, 1, 1);
    EXPECT_EQ(m_camera.shakeTimer, 0.25f);

    using enum BroadcastEventType;
    for (const BroadcastEventType type : {TREE_CONQUERED, TREE_HIT, TREE_CUT}) {
        for (const int team : {0, 1}) {
            m_camera.shakeTimer = 0;
            TreeEvent event;
            event.m_teamId = team;
            m_camera.OnBroadcastSignal(type, event);
            EXPECT_EQ(m_camera.shakeTimer > 0, (type == TREE_CONQUERED) == (team == 1));
        }
    }
}

}  // namespace
}  // namespace smudgery
