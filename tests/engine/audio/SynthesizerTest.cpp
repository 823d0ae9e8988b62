/*
 * Turns sound recipes into samples and measures the result: loudness, clean ends, pitch and
 * timing. Samples are stereo and interleaved, left before right, so a frame takes two entries. The
 * shipped recipes are all held to the same limits, while small recipes written here have pitches
 * and mistakes known in advance.
 */
#include "engine/audio/Synthesizer.h"

#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace smudgery {
namespace {

using SynthesizerTest = EngineTest;

// The file name given here is the one that error messages must show.
SoundRecipe Recipe(const std::string& yaml) { return ReadAs<SoundRecipe>(DataNode::Parse(yaml, "tune.yaml")); }

/// Of the left channel, by its rising zero crossings.
float HzBetween(const StereoSamples& samples, float from, float to) {
    int crossings = 0;
    for (int frame = RoundToInt(from * kSampleRate); frame < RoundToInt(to * kSampleRate); ++frame) {
        const size_t i = 2 * static_cast<size_t>(frame);
        // Two entries on is the next sample of the same channel. Silence gives no crossing, since
        // zero is not below zero, so a rest measures as 0 Hz. The window must end before the last
        // frame, or at throws.
        crossings += samples.at(i) < 0 && samples.at(i + 2) >= 0 ? 1 : 0;
    }
    return static_cast<float>(crossings) / (to - from);
}

TEST_F(SynthesizerTest, EveryRecipeIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    const std::vector<std::string> ids = SoundRecipe::Ids();
    ASSERT_THAT(ids, testing::IsSupersetOf({"click", "music"}));
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const SoundRecipe* recipe = Assets::Load<SoundRecipe>(id);
        if (!recipe) continue;
        const StereoSamples samples = Synthesize(*recipe);
        double energy = 0;
        float loudest = 0;
        for (const float sample : samples) {
            energy += sample * sample;
            loudest = std::max(loudest, std::abs(sample));
        }
        EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.02);
        EXPECT_LT(loudest, 0.9f);
        for (const size_t side : {0u, 1u}) {
            const float first = samples[side];
            const float last = samples[samples.size() - 2 + side];
            // A loop may start and end at any level as long as the two meet, since it jumps from
            // one to the other. A sound that plays once must start and end near zero.
            EXPECT_LT(recipe->loop ? std::abs(first - last) : std::abs(first) + std::abs(last), 0.02f);
        }
    }
}

TEST_F(SynthesizerTest, NotesSoundAtTheirPitchAndTimeAndRingOnAcrossTheSeam) {
    // At tempo 60 with one note per beat each symbol lasts a second: a rest, low for 3, low an
    // octave higher twice for 6, and Eb5 for 1, which makes 11.
    const StereoSamples samples = Synthesize(Recipe(R"(
loop: true
tempo: 60
instruments: {tone: [{release: 0.6}]}
patterns: {low: A3 - .}
tracks: [{instrument: tone, perBeat: 1, gate: 1, notes: . low | low+12*2 Eb5}])"));
    EXPECT_EQ(samples.size(), 2u * 11 * kSampleRate);
    EXPECT_NEAR(HzBetween(samples, 1, 3), 220, 1);
    // The A3 is released at 3 seconds and fades for 0.6, so it has gone silent by 3.7.
    EXPECT_EQ(HzBetween(samples, 3.7f, 3.9f), 0);
    EXPECT_NEAR(HzBetween(samples, 7, 9), 440, 1);
    // Eb5 is the last note, and its release rings on over the start of the loop, where the track
    // itself rests. Half a second resolves only 2 Hz, hence the wider tolerance.
    EXPECT_NEAR(HzBetween(samples, 0, 0.5f), 622, 3);
}

TEST_F(SynthesizerTest, MistakesAreNamedWithTheirLine) {
    const std::string head =
        "instruments: {tone: [{}]}\npatterns: {again: C4 again, a: b*99, b: c*99, c: d*99, d: e*99, e: x}\n";
    const std::pair<std::string, std::string> cases[] = {
        {"tracks: [{instrument: tone, notes: C4 H4}]", "tune.yaml:3: 'H4'"},
        {"tracks: [{instrument: tuba, notes: C4}]", "tune.yaml:3: unknown instrument 'tuba'"},
        {"tracks: [{instrument: tone, notes: again}]", "tune.yaml:2: a pattern contains itself"},
        {"tracks: [{instrument: tone, notes: a*99}]", "tune.yaml:2: the notes are repeated too often"},
        {"loop: true\ntracks:\n- {instrument: tone, notes: C4 .}\n- {instrument: tone, notes: C4}", "tune.yaml:6"},
        {"layers: [{start: -1}]", "negative"},
        {"layers: [{length: 1e5}]", "five minutes"},
        {"", "needs 'layers' or 'tracks'"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Recipe(head + mistake.first); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(mistake.second)));
    }
}

}  // namespace
}  // namespace smudgery
