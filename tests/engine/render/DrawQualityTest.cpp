#include "engine/render/DrawQuality.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace smudgery {
namespace {

constexpr int kSecond = 30;

/// Draws `frames` frames that take `milliseconds` each; returns the scene scale after each.
std::vector<float> Draw(DrawQuality& quality, int frames, const std::function<float(float scale)>& milliseconds) {
    std::vector<float> scales;
    for (int frame = 0; frame < frames; ++frame) {
        quality.Record(milliseconds(quality.SceneScale()));
        scales.push_back(quality.SceneScale());
    }
    return scales;
}

std::vector<float> Draw(DrawQuality& quality, int frames, float milliseconds) {
    return Draw(quality, frames, [=](float) { return milliseconds; });
}

int Changes(const std::vector<float>& scales) {
    int changes = 0;
    for (size_t i = 1; i < scales.size(); ++i) changes += scales[i] != scales[i - 1];
    return changes;
}

TEST(DrawQualityTest, SmoothEdgesGoFirstThenTheScenesPixelsOneStepAtATime) {
    DrawQuality quality;
    Draw(quality, 11, 40);
    Draw(quality, 1, 10);
    Draw(quality, 2 * kSecond, [](float) { return 20; });
    EXPECT_TRUE(quality.Smooth()) << "quick frames pay back slow ones";

    Draw(quality, 12, 40);
    EXPECT_FALSE(quality.Smooth());
    EXPECT_EQ(quality.SceneScale(), 1);

    // A slow frame now and then moves nothing; a run of late ones takes a step each.
    Draw(quality, 3 * kSecond, [n = 0](float) mutable { return ++n % 4 == 0 ? 60.0f : 20.0f; });
    EXPECT_EQ(quality.SceneScale(), 1);
    const std::vector<float> scales = Draw(quality, 3 * kSecond, 40);
    EXPECT_EQ(scales[8], 1);
    EXPECT_EQ(scales[9], 0.85f);
    EXPECT_EQ(scales[19], 0.72f);
    EXPECT_EQ(scales[39], 0.5f);
    EXPECT_EQ(scales[49], 0.42f) << "a big window goes on below half of each side";
    EXPECT_EQ(scales[59], 0.36f);
    EXPECT_EQ(scales.back(), 0.36f) << "and no further";
    EXPECT_FALSE(quality.Smooth());
}

TEST(DrawQualityTest, ThePixelsComeBackOnlyWhenAStepFinerWouldStillBeInTime) {
    DrawQuality quality;
    Draw(quality, 12, 40);
    Draw(quality, 20, 40);
    ASSERT_EQ(quality.SceneScale(), 0.72f);

    // 20 ms at 0.72 would be about 28 ms at 0.85: late.
    EXPECT_EQ(Changes(Draw(quality, 10 * kSecond, 20)), 0);

    const std::vector<float> scales = Draw(quality, 3 * kSecond, 8);
    EXPECT_EQ(std::ranges::count(scales, 0.72f), 9) << "it has waited long enough since the last step";
    EXPECT_EQ(std::ranges::count(scales, 0.85f), kSecond);
    EXPECT_EQ(scales.back(), 1);
    EXPECT_FALSE(quality.Smooth()) << "smooth edges stay off for the rest of the scene";
}

TEST(DrawQualityTest, FromTheCoarsestStepThePixelsComeBackAsFarAsTheyFit) {
    DrawQuality quality;
    Draw(quality, 12, 40);
    Draw(quality, 3 * kSecond, 40);
    ASSERT_EQ(quality.SceneScale(), 0.36f);

    // A big window: 8 ms whatever the pixels, and the rest in them; 0.42 is in time with room, 0.5 would not be.
    const std::vector<float> scales = Draw(quality, 20 * kSecond, [](float scale) { return 8 + 60 * scale * scale; });
    EXPECT_EQ(Changes(scales), 1);
    EXPECT_EQ(scales.back(), 0.42f);
}

TEST(DrawQualityTest, DoesNotFlapBetweenTwoSteps) {
    // Quick at 0.72 and late at 0.85, more than the pixels tell.
    const auto cliff = [](float scale) { return scale > 0.8f ? 30.0f : 12.0f; };
    DrawQuality quality;
    Draw(quality, 12, 40);
    const std::vector<float> firstMinute = Draw(quality, 60 * kSecond, cliff);
    EXPECT_GE(Changes(firstMinute), 4) << "it tries again";
    EXPECT_LE(Changes(firstMinute), 14);
    EXPECT_LE(Changes(Draw(quality, 60 * kSecond, cliff)), 4) << "but ever more seldom";
}

}  // namespace
}  // namespace smudgery
