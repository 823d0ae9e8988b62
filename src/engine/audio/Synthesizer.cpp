/*
 * Renders a recipe into one buffer of stereo samples. Each note is rendered in mono by the voices
 * of its instrument, then added to the buffer at its start and once more for each echo, and the
 * buffer grows where a sound runs past its end. A loop then has its tail folded back, and only
 * after that is the whole scaled to the peak, because the folding can make the loudest sample
 * louder.
 */
#include "engine/audio/Synthesizer.h"

#include <map>

#include "engine/math/Math.h"

namespace smudgery {
namespace {

constexpr float kConcertPitch = 440;
/// Echoes come from left and right in turn.
constexpr float kEchoPan = 0.5f;

size_t FrameAt(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

void Mix(const std::vector<float>& note, size_t frame, float volume, float pan, StereoSamples& samples) {
    // In the middle both sides are at full volume, and panning only lowers the far side: 0.5 gives
    // 0.5 on the left and 1 on the right.
    const float left = volume * Clamp01(1 - pan);
    const float right = volume * Clamp01(1 + pan);
    samples.resize(std::max(samples.size(), 2 * (frame + note.size())));
    for (size_t i = 0; i < note.size(); ++i) {
        samples[2 * (frame + i)] += note[i] * left;
        samples[2 * (frame + i) + 1] += note[i] * right;
    }
}

void MixTrack(const SoundRecipe::Track& track, StereoSamples& samples) {
    // A tune has few different notes, and each is rendered once.
    std::map<std::pair<int, int>, std::vector<float>> rendered;
    for (const Score::Note& note : track.score.notes) {
        // Volume and pan are no part of the key, as they are applied only when the sound is mixed.
        std::vector<float>& sound = rendered[{note.pitch, note.steps}];
        if (sound.empty()) {
            // Twelve semitones double the frequency: a pitch of 12 is 880 Hz, and -12 is 220 Hz.
            const float hz = kConcertPitch * std::exp2(static_cast<float>(note.pitch) / 12);
            for (const Voice& voice : track.instrument) voice.Render(hz, track.NoteLength(note), sound);
        }
        const double start = static_cast<double>(note.step) * track.secondsPerStep;
        float volume = track.volume * note.volume;
        Mix(sound, FrameAt(start), volume, track.pan, samples);
        for (int repeat = 1; repeat <= track.echo.Repeats(); ++repeat) {
            volume *= track.echo.feedback;
            // The first echo comes from the left. Echoes don't use the track's own pan.
            const float pan = repeat % 2 == 0 ? kEchoPan : -kEchoPan;
            Mix(sound, FrameAt(start + repeat * static_cast<double>(track.echo.delay)), volume, pan, samples);
        }
    }
}

void WrapTail(size_t length, StereoSamples& samples) {
    // A tail longer than the loop goes round several times. The length is even, so left stays on
    // left.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Normalize(float peak, StereoSamples& samples) {
    // Starting above 0 keeps a silent recipe from dividing by zero.
    float loudest = 1e-6f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples) sample *= peak / loudest;
}

}  // namespace

StereoSamples Synthesize(const SoundRecipe& recipe) {
    // Two samples per frame, and at least one frame, since WrapTail divides by the length.
    const size_t length = 2 * std::max<size_t>(FrameAt(recipe.seconds), 1);
    StereoSamples samples(length);
    for (const SoundRecipe::Track& track : recipe.tracks) MixTrack(track, samples);
    if (recipe.loop) WrapTail(length, samples);
    Normalize(recipe.peak, samples);
    return samples;
}

}  // namespace smudgery
