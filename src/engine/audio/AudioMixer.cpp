/*
 * Maps parameter names to the volume members and turns decibels into factors for samples.
 */
#include "engine/audio/AudioMixer.h"

#include <stdexcept>

#include "engine/assets/Schema.h"

namespace smudgery {

void AudioMixer::Describe(Schema<AudioMixer>& schema) {
    // Taking the members from Parameter gives authored fields and SetFloat the same names.
    for (const char* name : {"MasterVolume", "SoundVolume", "MusicVolume"}) schema.Field(name, Parameter(name));
}

float AudioMixer::*AudioMixer::Parameter(std::string_view name) {
    if (name == "MasterVolume") return &AudioMixer::m_masterVolume;
    if (name == "SoundVolume") return &AudioMixer::m_soundVolume;
    if (name == "MusicVolume") return &AudioMixer::m_musicVolume;
    throw std::invalid_argument("the mixer has no parameter '" + std::string(name) + "'");
}

float AudioMixer::Gain(float groupVolume) const {
    const float decibels = m_masterVolume + groupVolume;
    // Decibels add up: 0 and -20 give a factor of 0.1. Each volume is also tested alone, so a
    // group at -85 stays silent even when a master of 10 lifts the sum to -75.
    return std::min({decibels, m_masterVolume, groupVolume}) <= kSilence ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace smudgery
