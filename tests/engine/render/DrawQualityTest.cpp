#include "engine/render/DrawQuality.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace smudgery {
namespace {

constexpr int kSecond = 30;

/// What a scene's frames take: `fixed` ms besides drawing, and `pixels` ms of drawing at full size, which shrink with
/// the scene's pixels. Handed off, a frame's drawing runs beside the next one's other work, and only the handing of its
/// scene to the driver is seen in its drawing.
struct Load {
    float fixed = 0;
    float pixels = 0;
};

/// Draws `frames` frames, the load of each given by its number; returns the scene scale after each, and counts the
/// frames that were handed off into `handedOff`.
std::vector<float> Draw(DrawQuality& quality, int frames, const std::function<Load(int frame)>& load,
                        int* handedOff = nullptr) {
    constexpr float kHandingOverShare = 0.2f;
    std::vector<float> scales;
    for (int frame = 0; frame < frames; ++frame) {
        const Load now = load(frame);
        const float scale = quality.SceneScale();
        const float drawing = now.pixels * scale * scale;
        if (quality.HandOff()) {
            quality.Record(std::max(now.fixed, drawing), drawing * kHandingOverShare);
            if (handedOff) ++*handedOff;
        } else {
            quality.Record(now.fixed + drawing, drawing);
        }
        scales.push_back(quality.SceneScale());
    }
    return scales;
}

std::vector<float> Draw(DrawQuality& quality, int frames, Load load, int* handedOff = nullptr) {
    return Draw(
        quality, frames, [=](int) { return load; }, handedOff);
}

int Changes(const std::vector<float>& scales) {
    int changes = 0;
    for (size_t i = 1; i < scales.size(); ++i) changes += scales[i] != scales[i - 1];
    return changes;
}

TEST(DrawQualityTest, GivesUpOnlyWhatFramesLateBelow30ANeed) {
    struct Case {
        const char* scene;
        bool software;
        Load load;
        bool smooth;
        bool handOff;
        float scale;
    };
    const std::vector<Case> cases{
        {"in time, though drawing takes most of the frame", true, {4, 28}, true, false, 1},
        {"in time by a hair", false, {3, 30}, true, false, 1},
        {"late at full size on a graphics card", false, {8, 32}, false, false, 0.85f},
        {"late at full size in software, in time with the hand-off", true, {8, 30}, false, true, 1},
        {"in software, late even with the hand-off", true, {8, 40}, false, true, 0.85f},
        {"a big window in software", true, {8, 120}, false, true, 0.5f},
        {"a big window on a graphics card", false, {8, 120}, false, false, 0.42f},
    };
    for (const Case& test : cases) {
        DrawQuality quality(test.software);
        Draw(quality, 10 * kSecond, test.load);
        int handedOff = 0;
        Draw(quality, kSecond, test.load, &handedOff);
        EXPECT_EQ(quality.Smooth(), test.smooth) << test.scene;
        // Handed off, a frame is still shown at once now and then; else each one is.
        const testing::Matcher<int> handedOffFrames =
            test.handOff ? testing::Matcher<int>(testing::Ge(kSecond * 9 / 10)) : testing::Eq(0);
        EXPECT_THAT(handedOff, handedOffFrames) << test.scene;
        EXPECT_EQ(quality.SceneScale(), test.scale) << test.scene;
    }
}

TEST(DrawQualityTest, SmoothEdgesGoFirstThenTheHandOffThenTheScenesPixelsOneStepAtATime) {
    DrawQuality quality(true);
    Draw(quality, 11, Load{10, 30});
    Draw(quality, 1, Load{10, 10});
    Draw(quality, 2 * kSecond, Load{10, 15});
    EXPECT_TRUE(quality.Smooth()) << "frames in time pay back late ones";

    Draw(quality, 12, Load{10, 30});
    EXPECT_FALSE(quality.Smooth());
    EXPECT_FALSE(quality.HandOff());
    EXPECT_EQ(quality.SceneScale(), 1);

    // A late frame now and then moves nothing; a run of late ones takes a step each.
    Draw(quality, 3 * kSecond, [](int frame) { return frame % 4 == 0 ? Load{10, 50} : Load{10, 15}; });
    EXPECT_FALSE(quality.HandOff());
    EXPECT_EQ(quality.SceneScale(), 1);
    Draw(quality, 10, Load{100, 0});
    EXPECT_FALSE(quality.HandOff()) << "a late third of a second is not yet a late match";
    Draw(quality, 10, Load{100, 0});
    EXPECT_TRUE(quality.HandOff());
    EXPECT_EQ(quality.SceneScale(), 1);
    std::vector<float> scales = Draw(quality, 5 * kSecond, Load{100, 0});
    scales.erase(std::unique(scales.begin(), scales.end()), scales.end());
    EXPECT_THAT(scales, testing::ElementsAre(1, 0.85f, 0.72f, 0.6f, 0.5f, 0.42f, 0.36f)) << "and no further";
}

TEST(DrawQualityTest, ComesBackAsSoonAsAFinerStepFits) {
    DrawQuality quality(true);
    Draw(quality, 10 * kSecond, Load{8, 120});
    ASSERT_EQ(quality.SceneScale(), 0.5f);

    // Handed off, 0.72 is in time with room, 0.85 would not be.
    std::vector<float> scales = Draw(quality, 10 * kSecond, Load{8, 45});
    EXPECT_EQ(Changes(scales), 2);
    EXPECT_EQ(scales.back(), 0.72f);
    EXPECT_LT(std::ranges::count(scales, 0.5f), 2 * kSecond);

    scales = Draw(quality, 10 * kSecond, Load{6, 20});
    EXPECT_EQ(scales.back(), 1);
    int handedOff = 0;
    Draw(quality, kSecond, Load{6, 20}, &handedOff);
    EXPECT_EQ(handedOff, 0) << "each frame is shown as soon as it is drawn again";
    EXPECT_FALSE(quality.Smooth()) << "smooth edges stay off for the rest of the scene";

    // Half a minute of a machine that is busy with something else now and then teaches nothing for good.
    Draw(quality, 30 * kSecond, [](int frame) { return frame / (3 * kSecond) % 2 ? Load{6, 20} : Load{12, 40}; });
    EXPECT_LT(quality.SceneScale(), 1);
    scales = Draw(quality, 150 * kSecond, Load{6, 20});
    EXPECT_EQ(scales.back(), 1);
    handedOff = 0;
    Draw(quality, kSecond, Load{6, 20}, &handedOff);
    EXPECT_EQ(handedOff, 0);
}

TEST(DrawQualityTest, OnceSettledItChangesAtMostAFewTimesAMinute) {
    // A big window whose match grows busier and calmer by a tenth every 20 s: at 0.6 of each side its frames are
    // late when it is busy, at 0.5 never.
    const auto waves = [](int frame) {
        const float busy = 1 + 0.1f * std::sin(2 * std::numbers::pi_v<float> * frame / (20 * kSecond));
        return Load{8 * busy, 88 * busy};
    };
    DrawQuality quality(true);
    const std::vector<float> firstMinute = Draw(quality, 60 * kSecond, waves);
    EXPECT_LE(Changes(firstMinute), 10);
    const std::vector<float> later = Draw(quality, 3 * 60 * kSecond, waves);
    EXPECT_LE(Changes(later), 3) << "in three minutes";
    EXPECT_EQ(std::ranges::count_if(later, [](float scale) { return scale < 0.5f; }), 0) << "nothing coarser is needed";

    // Late at 0.85 and quick at 0.72, far from what the pixels tell.
    const auto cliff = [](float scale) { return scale > 0.8f ? 40.0f : 12.0f; };
    DrawQuality other;
    std::vector<float> scales;
    for (int frame = 0; frame < 2 * 60 * kSecond; ++frame) {
        other.Record(cliff(other.SceneScale()), 10);
        scales.push_back(other.SceneScale());
    }
    EXPECT_GE(Changes(scales), 4) << "it tries again";
    EXPECT_LE(Changes(scales), 8);
    EXPECT_EQ(scales.back(), 0.72f);
}

TEST(DrawQualityTest, KnowsTheDriversThatDrawInSoftware) {
    EXPECT_TRUE(DrawQuality::DrawsInSoftware("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(DrawQuality::DrawsInSoftware("softpipe"));
    EXPECT_TRUE(DrawQuality::DrawsInSoftware("Software Rasterizer"));
    EXPECT_FALSE(DrawQuality::DrawsInSoftware("AMD Radeon RX 6600 (radeonsi, navy_flounder, LLVM 15.0.6, DRM 3.49)"));
    EXPECT_FALSE(DrawQuality::DrawsInSoftware("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(DrawQuality::DrawsInSoftware(""));
}

}  // namespace
}  // namespace smudgery
