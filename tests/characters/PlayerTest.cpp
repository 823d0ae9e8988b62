/*
 * Checks how a character's body behaves: running, slowing, stuns, pushes, falls, respawns and the
 * virus. Characters are spawned at given places, steered and left to run for a while, after which
 * their position, speed and the colour of the ground are compared with what their stats and the
 * grid call for. Steering stays in force until it is changed, so tests pass an empty vector to
 * stop a runner. Steps are expected as speed times kFrame rather than as fixed lengths.
 */
#include "characters/CharacterTest.h"
#include "characters/hazards/VirusSystem.h"
#include "engine/assets/Assets.h"
#include "engine/physics/RigidBody.h"

namespace smudgery {
namespace {

class PlayerTest : public CharacterTest {
protected:
    /// The speed once it has settled.
    float RunningSpeed(Player& player, const Vec3& from) {
        // A run may carry speed over from the one before, hence the frames to settle; only the
        // horizontal part counts.
        player.Object().SetPosition(from);
        Steer(player, kRight);
        RunFrames(10);
        return Length(WithY(player.m_rigidbody->Velocity(), 0));
    }
};

TEST_F(PlayerTest, RunsEvenlyAndPaintsAnUnbrokenTrail) {
    Player& runner = Spawn("Speeder", 0, {-12, 0, -6});
    const Vec3 way = Normalized(Vec3(2, 0, 1));
    Steer(runner, way);
    RunFrames(10);
    for (int frame = 0; frame < 60; ++frame) {
        const Vec3 before = runner.GetPosition();
        RunFrames();
        ASSERT_TRUE(runner.grounded);
        ASSERT_THAT(runner.GetPosition() - before, IsNear(way * runner.Stats()->speed * kFrame, 0.01f));
    }
    for (float along = 0; along < 16; along += 0.25f) ASSERT_EQ(TeamAt(Vec3(-12, 0, -6) + way * along), 0) << along;
    EXPECT_LT(Angle(runner.Object().Forward(), way), 1);

    Steer(runner, {});
    RunSeconds(0.4f);
    EXPECT_LT(Length(runner.Speed()), 0.05f);
}

TEST_F(PlayerTest, SlidesAlongAWallAtFullSpeed) {
    Player& runner = Spawn("Dasher", 0, {10, 0, -10});
    // Most of the push goes into the wall, yet the runner must keep its full speed along it, not
    // just the 0.3 share.
    Steer(runner, {1, 0, 0.3f});
    RunSeconds(0.6f);
    for (int frame = 0; frame < 40; ++frame) {
        const Vec3 before = runner.GetPosition();
        RunFrames();
        ASSERT_THAT(runner.GetPosition() - before, IsNear(kForward * runner.Stats()->speed * kFrame, 0.02f)) << frame;
    }
    EXPECT_LT(runner.GetPosition().x, kWallX - 0.45f);
}

TEST_F(PlayerTest, MudAndEnemyPaintSlowIt) {
    Player& runner = Spawn("Dasher", 0, {-12, 0, 0});
    // Its own trail would recolour the ground that the speeds are measured on.
    runner.m_paintEnable = false;
    const float speed = runner.Stats()->speed;
    Grid().GrassExplosion({5, 0, 0}, 3, 1, -1);
    Grid().GrassExplosion({-5, 0, 0}, 3, 0, -1);

    EXPECT_NEAR(RunningSpeed(runner, {-7, 0, 0}), speed, 0.05f);
    EXPECT_NEAR(RunningSpeed(runner, {3, 0, 0}), speed * 0.5f, 0.05f);
    EXPECT_NEAR(RunningSpeed(runner, kMudPlace - kRight), speed * 0.4f, 0.05f);
    EXPECT_TRUE(runner.m_mudEnabled);
}

TEST_F(PlayerTest, AStunIsNeverExtendedAndLeavesItInvincible) {
    Player& victim = Spawn("Dasher", 0, {});
    Steer(victim, kRight);
    victim.Stun(1);
    RunSeconds(0.5f);
    // Were this stun to count, it would last far beyond the check at 1.1 seconds, where the victim
    // must be free.
    victim.Stun(5);
    EXPECT_LT(victim.GetPosition().x, 0.3f);

    RunSeconds(0.6f);
    EXPECT_FALSE(victim.IsStunned());
    EXPECT_TRUE(victim.IsInvincible());
    RunSeconds(1);
    EXPECT_FALSE(victim.IsInvincible());

    victim.SetShieldEnable(true);
    victim.Stun(1);
    EXPECT_FALSE(victim.IsStunned());
    EXPECT_EQ(victim.numOfTimesStunned(), 2);
}

TEST_F(PlayerTest, WeightScalesAPush) {
    Player& light = Spawn("Dasher", 0, {-4, 0, 0});
    Player& heavy = Spawn("Guardian", 1, {4, 0, 0});
    Player& mate = Spawn("Guardian", 0, {0, 0, 4});
    light.EnablePush(1, 1, 10, false);
    heavy.EnablePush(1, 1, 10, false);

    light.CheckStunAndPush(mate);
    light.CheckStunAndPush(heavy);
    light.CheckStunAndPush(heavy);  // Invincible by now.
    heavy.CheckStunAndPush(light);
    EXPECT_FALSE(mate.IsStunned());
    // The figures fit a push of 10 scaled by the pusher's weight over the other's: at 1 to 2 that
    // makes 5 for the heavy one and 20 for the light one.
    EXPECT_NEAR(Length(heavy.externalForce), 5, 1e-3f);
    EXPECT_NEAR(Length(light.externalForce), 20, 1e-3f);
    EXPECT_EQ(light.numOfCausedStuns(), 1);
}

TEST_F(PlayerTest, FallsOffTheEdgeAndRespawnsAtRest) {
    const Vec3 start(-14, 0, 0);
    Player& runner = Spawn("Dasher", 0, start);
    const int firstId = runner.id();
    VirusSystem::Instance->RegisterPlayer(runner, 20, nullptr);
    Steer(runner, -kRight);
    RunSeconds(1.5f);
    ASSERT_FALSE(runner.Object().IsActive());

    Steer(runner, {});
    // Given while the runner is out of play; the force must be gone by the time it is back at its
    // start.
    runner.AddExternalForce({30, 0, 0});
    RunSeconds(2);
    ASSERT_TRUE(runner.Object().IsActive());
    EXPECT_THAT(runner.GetPosition(), IsNear(start, 0.1f));
    EXPECT_TRUE(runner.IsInvincible());
    EXPECT_NE(runner.id(), firstId);
    EXPECT_EQ(runner.grassPainter()->PlayerId(), runner.id());
    // The virus was to last 20 seconds, so painting for its own team again shows that the fall
    // ended it.
    EXPECT_EQ(runner.grassPainter()->TeamId(), 0);

    runner.SetRespawn(false);
    runner.OnDeath();
    RunSeconds(3);
    EXPECT_FALSE(runner.Object().IsActive());
}

TEST_F(PlayerTest, APusherFlingsItUp) {
    WriteAsset("templates/Spring.yaml", "layer: Sensor\nPusher: {pushForce: 1}\nSphereCollider: {isTrigger: true}");
    Player& player = Spawn("Dasher", 0, {});
    Assets::Template("Spring")->Instantiate();
    RunSeconds(0.3f);
    EXPECT_GT(player.GetPosition().y, 1);
}

TEST_F(PlayerTest, PassesThroughTeamMatesButNotEnemies) {
    for (const int team : {0, 1}) {
        const float z = static_cast<float>(team) * 4;
        Player& runner = Spawn("Dasher", 0, {-3, 0, z});
        Player& other = Spawn("Dasher", team, {0, 0, z});
        Steer(runner, kRight);
        RunSeconds(0.9f);
        Steer(runner, {});
        EXPECT_EQ(runner.GetPosition().x > other.GetPosition().x, team == 0);
    }
}

TEST_F(PlayerTest, TheVirusTurnsItsPaintAndPassesOnByTouch) {
    VirusSystem& viruses = *VirusSystem::Instance;
    Player& carrier = Spawn("Dasher", 0, {0, 0, -10});
    Player& next = Spawn("Dasher", 3, {0, 0, -2});
    viruses.RegisterPlayer(carrier, 3, nullptr);
    viruses.RegisterPlayer(carrier, 2, nullptr);
    // The second, shorter infection neither shortens the first nor adds to it.
    EXPECT_EQ(viruses.GetRemainingDuration(carrier), 3);

    while (viruses.IsPlayerInfected(carrier)) RunFrames();
    // The test never steers the carrier, yet it must have left the other team's paint halfway to
    // the next player.
    EXPECT_EQ(TeamAt({0, 0, -6}), 1);
    EXPECT_EQ(carrier.grassPainter()->TeamId(), 0);
    EXPECT_NEAR(viruses.GetRemainingDuration(next), 2.3f, 0.3f);
    // The one infected by touch paints for the carrier's team, 0, instead of its own, 3.
    EXPECT_EQ(next.grassPainter()->TeamId(), 0);
    EXPECT_EQ(next.grassPainter()->m_virusPlayer, &carrier);
}

}  // namespace
}  // namespace smudgery
