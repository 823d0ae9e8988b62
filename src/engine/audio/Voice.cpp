/*
 * Renders one voice of a note: an oscillator, an optional low-pass and high-pass filter, and an
 * envelope, added to what the buffer holds already. Pitch, loudness and cut-off are plain
 * functions of the time since the voice began, asked once per block. What carries over from sample
 * to sample is the oscillator's phases, the filters' state and the current loudness, so the
 * samples have to be made in order.
 */
#include "engine/audio/Voice.h"

#include <random>

#include "engine/assets/Schema.h"

namespace smudgery {
namespace {

constexpr float kSampleTime = 1.0f / kSampleRate;
// Stays below half the sample rate, where the tangent in Filter::Tune would grow without bound.
constexpr float kHighestHz = 0.45f * kSampleRate;
/// No edge is ever harder than this, in seconds.
constexpr float kShortestRamp = 0.001f;
/// Pitch, loudness and cut-off are worked out once for this many samples.
constexpr size_t kBlock = 16;

float Sine(float turns) { return std::sin(2 * kPi * turns); }

/// Falls from 1 toward 0, to about a third in every `time`; stays at 1 when that is 0.
float Fading(float t, float time) { return time > 0 ? std::exp(-t / time) : 1; }

class Oscillator {
public:
    explicit Oscillator(const Voice& voice) : m_wave(voice.wave), m_fmRatio(voice.fm[0]) {}

    /// `step` is the share of a period that one sample takes.
    float Next(float step, float fmDepth) {
        // Modulation shifts only this local copy. The stored phase moves on evenly, so the note
        // keeps its pitch.
        float phase = m_phase;
        m_phase = Wrapped(m_phase + step);
        if (fmDepth != 0) {
            // The depth is in radians, and the division turns it into periods.
            phase = Wrapped(phase + fmDepth / (2 * kPi) * Sine(m_fmPhase));
            m_fmPhase = Wrapped(m_fmPhase + step * m_fmRatio);
        }
        switch (m_wave) {
            case Wave::sine: return Sine(phase);
            // Shifted by a quarter so that it starts at 0 and rises, as the sine does: 0 at phase
            // 0, 1 at 0.25 and -1 at 0.75.
            case Wave::triangle: return 1 - 4 * std::abs(Wrapped(phase + 0.25f) - 0.5f);
            // Two saws half a period apart differ by 1 in the first half and by -1 in the second.
            // Both edges get the saw's rounding this way.
            case Wave::square: return Saw(Wrapped(phase + 0.5f), step) - Saw(phase, step);
            case Wave::saw: return Saw(phase, step);
            case Wave::noise: break;
        }
        return static_cast<float>(m_noise()) / static_cast<float>(std::minstd_rand::max()) * 2 - 1;
    }

private:
    static float Wrapped(float phase) { return phase - std::floor(phase); }

    /// Its jump is rounded over a sample on either side, which keeps high notes from sounding gritty.
    static float Saw(float phase, float step) {
        // Each term is 0 unless the jump is less than one sample away. With a step of 0.01, a
        // phase of 0.005 gives -0.99 + 0.25 = -0.74, and at the jump itself both sides meet at 0.
        // The step must be above 0, which Pitch ensures with its lower limit.
        const float after = std::max(0.0f, 1 - phase / step);
        const float before = std::max(0.0f, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    }

    Wave m_wave;
    float m_fmRatio;
    float m_phase = 0;
    float m_fmPhase = 0;
    /// Not the run's generator: a sound is the same in every run, and is made on another thread.
    std::minstd_rand m_noise;
};

/// A state-variable filter of two poles, which stays stable while its cut-off moves.
class Filter {
public:
    struct Output {
        float low;
        float high;
    };

    // Leaves the filter's state alone, so it can be called between samples without a click.
    void Tune(float hz, float resonance) {
        m_gain = std::tan(kPi * Clamp(hz, 10.0f, kHighestHz) * kSampleTime);
        m_damping = 1 / std::max(resonance, 0.1f);
        m_scale = 1 / (1 + m_gain * (m_gain + m_damping));
    }

    Output Next(float input) {
        // The high output depends on the band and low outputs of the same sample. The scale solves
        // that equation directly, so the feedback isn't a sample late.
        const float high = (input - (m_gain + m_damping) * m_band - m_low) * m_scale;
        const float band = m_gain * high + m_band;
        const float low = m_gain * band + m_low;
        // The two fields hold the state of the integrators, not the last outputs.
        m_band = 2 * band - m_band;
        m_low = 2 * low - m_low;
        return {low, high};
    }

private:
    float m_gain = 0;
    float m_damping = 0;
    float m_scale = 0;
    float m_band = 0;
    float m_low = 0;
};

float Loudness(const Voice& voice, float t, float held) {
    const float rise = SmoothStep(0, 1, t / std::max(voice.attack, kShortestRamp));
    // Stays at 1 through the attack, then sinks toward the sustain level. With a sustain of 0.2 it
    // is at about 0.49 one decay time later. A decay of 0 means no sinking at all, whatever the
    // sustain.
    const float body = Lerp(voice.sustain, 1.0f, Fading(std::max(0.0f, t - voice.attack), voice.decay));
    // Full until the note is let go, and 0 once the release is over. With a release of 0, the fade
    // takes the last millisecond of the held time instead.
    const float fall = SmoothStep(0, 1, (held + voice.release - t) / std::max(voice.release, kShortestRamp));
    // Only ever lowers the volume, for depths from 0 to 1: a depth of 0.4 swings between 1 and
    // 0.6, starting at 1.
    const float wobble = 1 - voice.tremolo[1] * (0.5f - 0.5f * Sine(voice.tremolo[0] * t + 0.25f));
    return voice.volume * rise * body * fall * wobble;
}

float Pitch(const Voice& voice, float t, float noteHz) {
    // The slide starts at the note's pitch and nears its target: 12 semitones with a time of 0.1
    // have come to about 7.6 after 0.1 seconds. A slide time of 0 leaves the pitch where it is.
    const float semitones =
        voice.slide * (1 - Fading(t, voice.slideTime)) + voice.vibrato[1] * Sine(voice.vibrato[0] * t);
    // A voice with its own frequency ignores both the note and the ratio.
    return Clamp(voice.hz.value_or(noteHz * voice.ratio) * std::exp2(semitones / 12), 1.0f, kHighestHz);
}

float CutOff(const Voice& voice, float t) {
    // A result of 0 means no low-pass filter. A sweep takes the place of the fixed cut-off
    // altogether.
    if (!voice.sweep) return voice.lowpass;
    const auto [from, to, time] = *voice.sweep;
    // Moves by equal ratios, as pitch is heard: from 400 to 1600 Hz it passes 800 half way.
    return from > 0 && to > 0 ? from * std::pow(to / from, InverseLerp(0, time, t)) : 0;
}

}  // namespace

void Voice::Describe(Schema<Voice>& schema) {
    schema.Field("wave", &Voice::wave).Field("volume", &Voice::volume);
    schema.Field("hz", &Voice::hz).Field("ratio", &Voice::ratio).Field("slide", &Voice::slide);
    schema.Field("slideTime", &Voice::slideTime).Field("vibrato", &Voice::vibrato).Field("fm", &Voice::fm);
    schema.Field("start", &Voice::start).Field("length", &Voice::length).Field("attack", &Voice::attack);
    schema.Field("decay", &Voice::decay).Field("sustain", &Voice::sustain).Field("release", &Voice::release);
    schema.Field("tremolo", &Voice::tremolo).Field("sweep", &Voice::sweep).Field("lowpass", &Voice::lowpass);
    schema.Field("highpass", &Voice::highpass).Field("resonance", &Voice::resonance);
}

void Voice::Render(float noteHz, float noteLength, std::vector<float>& samples) const {
    const float held = length.value_or(noteLength);
    const auto first = static_cast<size_t>(start * kSampleRate);
    // Rounded up to whole blocks, so the release always fits: 0.15 seconds are 6615 samples, which
    // take 414 blocks, or 6624 samples.
    const size_t blocks = static_cast<size_t>((held + release) * kSampleRate) / kBlock + 1;
    // Never shrinks, as a longer voice of the same instrument may have been added before.
    samples.resize(std::max(samples.size(), first + blocks * kBlock));

    Oscillator oscillator(*this);
    Filter lows;
    Filter highs;
    highs.Tune(highpass, resonance);
    float loudness = 0;
    for (size_t block = 0; block < blocks; ++block) {
        // The time at the block's end, as the loudness worked out from it is what the block
        // arrives at.
        const float t = static_cast<float>((block + 1) * kBlock) * kSampleTime;
        const float step = Pitch(*this, t, noteHz) * kSampleTime;
        const float fmDepth = fm[1] * Fading(t, fm[2]);
        const float cutOff = CutOff(*this, t);
        if (cutOff > 0) lows.Tune(cutOff, resonance);
        // Loudness moves in a straight line from the last block's value, and from 0 in the first.
        // Jumps from block to block would be heard as a buzz.
        const float change = (Loudness(*this, t, held) - loudness) / kBlock;
        for (size_t i = 0; i < kBlock; ++i) {
            float sample = oscillator.Next(step, fmDepth);
            if (cutOff > 0) sample = lows.Next(sample).low;
            if (highpass > 0) sample = highs.Next(sample).high;
            loudness += change;
            samples[first + block * kBlock + i] += sample * loudness;
        }
    }
}

}  // namespace smudgery
