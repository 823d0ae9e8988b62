/*
 * Plays prepared samples through SDL_mixer. The constructor opens the device and orders the
 * samples from m_bank, and Start wraps them in a chunk and puts it on a free channel. m_serials
 * records which playing each channel was given, and SetGain and Stop use it to get from a serial
 * back to a channel.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <span>
#include <stdexcept>

#include "engine/assets/Assets.h"

namespace smudgery {
namespace {

constexpr int kBufferFrames = 1024;
/// Above this level the sum of all channels is bent so that it never clips.
constexpr float kKnee = 0.7f;

// Levels up to the knee pass unchanged, and the excess is squeezed into the remaining 0.3. A
// sample of 1.0 has an excess of 0.3 and comes out near 0.93; however loud the sum, it doesn't
// pass 1. The cast relies on the device being opened with float samples.
void Limit(void*, Uint8* stream, int bytes) {
    for (float& sample : std::span(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float))) {
        const float excess = std::abs(sample) - kKnee;
        if (excess > 0) sample = std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
    }
}

int VolumeOf(float gain) { return RoundToInt(Clamp01(gain) * MIX_MAX_VOLUME); }

// The nearer side stays at full volume and the other drops: a pan of 0.5 gives 127 on the left
// and, after clamping, 255 on the right.
Uint8 SideVolume(float share) { return static_cast<Uint8>(Clamp01(share) * 255); }

}  // namespace

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        // The text is copied before the shutdown, which might change it. The shutdown is needed
        // here because a constructor that throws gets no destructor call.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(Limit, nullptr);
    for (const std::string& id : SoundRecipe::Ids()) {
        if (const auto* recipe = Assets::Load<SoundRecipe>(id)) m_bank.Order(id, *recipe);
    }
}

AudioDevice::~AudioDevice() {
    // Playback ends before the members are destroyed, since the mixer reads straight from the
    // chunks and the bank's samples.
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::Start(uint64_t serial, const std::string& id, bool loop, float gain, float pan) {
    // The first request leaves an empty entry, which a later call fills once the samples are
    // ready.
    std::unique_ptr<Mix_Chunk>& chunk = m_chunks[id];
    if (!chunk) {
        const StereoSamples* samples = m_bank.Find(id);
        if (!samples) return false;
        // The mixer only reads the samples.
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<float*>(samples->data()));
        const auto size = static_cast<Uint32>(samples->size() * sizeof(float));
        // The leading 0 tells the mixer that it doesn't own the buffer; the samples still belong
        // to m_bank.
        chunk = std::make_unique<Mix_Chunk>(Mix_Chunk{0, bytes, size, MIX_MAX_VOLUME});
    }
    const int channel = Mix_GroupAvailable(-1);
    // A dropped sound counts as started, unlike one whose samples aren't ready.
    if (channel < 0) return true;
    // This also overwrites the serial of a sound that ended on the channel, which from then on is
    // found nowhere.
    m_serials[static_cast<size_t>(channel)] = serial;
    Mix_Volume(channel, VolumeOf(gain));
    Mix_SetPanning(channel, SideVolume(1 - pan), SideVolume(1 + pan));
    Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
    return true;
}

void AudioDevice::SetGain(uint64_t serial, float gain) {
    if (const int channel = ChannelOf(serial); channel >= 0) Mix_Volume(channel, VolumeOf(gain));
}

void AudioDevice::Stop(uint64_t serial, float fadeSeconds) {
    const int channel = ChannelOf(serial);
    if (channel < 0) return;
    // Forgotten at once, so that a later SetGain can't disturb the fade.
    m_serials[static_cast<size_t>(channel)] = 0;
    // The mixer declines to fade a channel that is silent.
    if (Mix_FadeOutChannel(channel, RoundToInt(fadeSeconds * 1000)) == 0) Mix_HaltChannel(channel);
}

void AudioDevice::SetPaused(bool paused) { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

int AudioDevice::ChannelOf(uint64_t serial) const {
    const auto found = std::ranges::find(m_serials, serial);
    return found == m_serials.end() ? -1 : static_cast<int>(found - m_serials.begin());
}

}  // namespace smudgery
