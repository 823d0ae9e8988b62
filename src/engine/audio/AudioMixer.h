#pragma once

#include <string_view>

namespace smudgery {

template <class T>
class Schema;

/// The volumes that everything audible passes through: `Assets::Load<AudioMixer>(AudioMixer::kMaster)`.
class AudioMixer {
public:
    static constexpr const char* kMaster = "Audio/MasterMixer";
    /// At this many decibels or fewer nothing is heard.
    static constexpr float kSilence = -80;

    static void Describe(Schema<AudioMixer>& schema);

    /// The parameters are "MasterVolume", "SoundVolume" and "MusicVolume", in decibels. Any other name throws.
    void SetFloat(std::string_view parameter, float decibels) { this->*Parameter(parameter) = decibels; }
    float GetFloat(std::string_view parameter) const { return this->*Parameter(parameter); }

    /// The factors for samples, with the master volume in them.
    float SoundGain() const { return Gain(m_soundVolume); }
    float MusicGain() const { return Gain(m_musicVolume); }

private:
    static float AudioMixer::*Parameter(std::string_view name);
    float Gain(float groupVolume) const;

    float m_masterVolume = 0;
    float m_soundVolume = 0;
    float m_musicVolume = 0;
};

}  // namespace smudgery
