#pragma once

#include <array>
#include <optional>
#include <vector>

namespace smudgery {

template <class T>
class Schema;

inline constexpr int kSampleRate = 44100;

enum class Wave { sine, triangle, square, saw, noise };

/// One oscillator with its envelope and filters; docs/authoring/sound.md explains the fields. Times are seconds.
struct Voice {
    static void Describe(Schema<Voice>& schema);

    /// When it has died away, counted from the start of a note of this length.
    float End(float noteLength) const { return start + length.value_or(noteLength) + release; }
    /// Adds the voice to the samples of a note, which grow as needed.
    void Render(float noteHz, float noteLength, std::vector<float>& samples) const;

    Wave wave = Wave::sine;
    float volume = 1;

    std::optional<float> hz;
    float ratio = 1;
    float slide = 0;
    float slideTime = 0.1f;
    /// Rate and semitones.
    std::array<float, 2> vibrato{};
    /// Ratio, depth, and the time in which the depth fades.
    std::array<float, 3> fm{};

    float start = 0;
    std::optional<float> length;
    float attack = 0.005f;
    float decay = 0;
    float sustain = 0;
    float release = 0.05f;
    /// Rate and depth.
    std::array<float, 2> tremolo{};

    /// The cut-off at first and at last, and the time between them.
    std::optional<std::array<float, 3>> sweep;
    float lowpass = 0;
    float highpass = 0;
    float resonance = 0.7f;
};

}  // namespace smudgery
