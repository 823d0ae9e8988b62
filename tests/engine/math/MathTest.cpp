#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/math/Curve.h"
#include "engine/math/Random.h"

namespace smudgery {
namespace {

TEST(Math, RotationsFollowTheLeftHandedConventions) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5);
    EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), 1e-5) << "z, then x, then y";
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);

    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 0, 170), Vec3(90, 45, 0)}) {
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.05);
    }
    for (const Vec3& direction : {kRight, -kForward, kUp, Normalized(Vec3(1, -2, 3))}) {
        EXPECT_LT(Distance(LookRotation(direction) * kForward, direction), 1e-5);
    }
}

TEST(Math, DegenerateInputGivesPlainAnswers) {
    EXPECT_EQ(Normalized(Vec3()), Vec3());
    EXPECT_EQ(LookRotation(Vec3()), Quat());
    EXPECT_EQ(Lerp(1.0f, 3.0f, 7), 3);
    EXPECT_EQ(RoundToInt(std::nanf("")), 0);
    EXPECT_EQ(RoundToInt(2.5f), 2);
}

TEST(Math, ACurveNeverOvershootsItsKeys) {
    EXPECT_NEAR(Curve::Linear().Evaluate(0.3f), 0.3f, 1e-6);
    const Curve steep({{0, 0}, {0.1f, 0.95f}, {1, 1}});
    for (float t = -0.5f; t < 1.5f; t += 0.01f) {
        EXPECT_LE(steep.Evaluate(t), steep.Evaluate(t + 0.01f) + 1e-6f);
    }
}

TEST(Math, RandomIntegersLeaveOutTheUpperBound) {
    RandomStream random;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 1), 4);
}

}  // namespace
}  // namespace smudgery
