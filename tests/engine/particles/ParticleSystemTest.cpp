#include "engine/particles/ParticleSystem.h"

#include "support/EngineTest.h"

namespace smudgery {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& Open(const std::string& fields, const std::string& more = "") {
        OpenScene("objects: {Effect: {ParticleSystem: {" + fields + "}, " + more + "}}");
        return ComponentOn<ParticleSystem>("Effect");
    }
};

TEST_F(ParticleSystemTest, EmitsWhatIsAuthored) {
    const std::pair<const char*, int> afterOneSecond[] = {
        {"burst: 7", 7},
        {"burst: 7, playOnEnable: false", 0},
        {"burst: 7, delay: 1.5", 0},
        {"burst: 7, loop: true, duration: 0.4", 21},
        {"rate: 21, duration: 0.5", 10},
        {"rate: 1000, loop: true, maxParticles: 40", 40},
    };
    for (const auto& [fields, count] : afterOneSecond) {
        const ParticleSystem& system = Open(std::string("lifetime: 5, ") + fields);
        RunSeconds(1);
        EXPECT_EQ(system.ParticleCount(), count) << fields;
    }
}

TEST_F(ParticleSystemTest, StoppingLetsTheLiveParticlesOfChildrenFinish) {
    ParticleSystem& system =
        Open("playOnEnable: false", "children: {Smoke: {ParticleSystem: {playOnEnable: false, loop: true, rate: 30}}}");
    system.Play();
    RunSeconds(2);
    EXPECT_TRUE(system.IsPlaying());

    system.Stop();
    RunSeconds(0.8f);
    EXPECT_TRUE(system.IsStopped());
    EXPECT_TRUE(system.IsEmittingOrVisible());
    RunSeconds(0.3f);
    EXPECT_FALSE(system.IsEmittingOrVisible());
}

TEST_F(ParticleSystemTest, AReusedEffectBurstsOnceWhereItWasPutAndAtItsScale) {
    ParticleSystem& system = Open("burst: 3, size: 0, velocity: [1, 0, 0], gravity: 2, lifetime: 5");
    RunFrames();
    system.Object().SetActive(false);
    system.Object().SetActive(true);
    system.Object().SetPosition({0, 0, 9});
    system.Object().SetLocalScale(Vec3(2));
    system.Play();
    RunFrames();
    system.Object().SetPosition(Vec3(0));
    RunSeconds(1);
    EXPECT_EQ(system.ParticleCount(), 3);
    EXPECT_LT(Distance(system.WorldBounds().Center(), Vec3(2, -2, 9)), 0.01f);
}

TEST_F(ParticleSystemTest, ATrailFollowsStridesButNotJumpsOrBlinksAndLeavesTheGamesRandomnessAlone) {
    ParticleSystem& system = Open("loop: true, ratePerUnit: 4");
    RandomStream untouched = Random::Stream();
    for (const float x : {0, 1, 2, 50}) {
        system.Object().SetPosition({x, 0, 0});
        RunFrames();
    }
    EXPECT_EQ(system.ParticleCount(), 8);

    system.Stop();
    system.SetEnabled(false);
    system.SetEnabled(true);
    EXPECT_TRUE(system.IsStopped());
    EXPECT_EQ(system.ParticleCount(), 8);
    EXPECT_EQ(Random::Stream().Bits(), untouched.Bits());
}

}  // namespace
}  // namespace smudgery
