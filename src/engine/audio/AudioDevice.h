#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/SoundBank.h"

struct Mix_Chunk;

namespace smudgery {

/// The loudspeakers. Each playing is known by its serial number, which is never 0.
class AudioDevice {
public:
    /// Orders the samples of all recipes. Throws std::runtime_error when there is no device.
    AudioDevice();
    ~AudioDevice();

    /// False while the samples aren't ready. When all channels are busy the sound is dropped.
    bool Start(uint64_t serial, const std::string& id, bool loop, float gain, float pan);
    void SetGain(uint64_t serial, float gain);
    void Stop(uint64_t serial, float fadeSeconds);
    void SetPaused(bool paused);

private:
    static constexpr int kChannels = 32;

    /// -1 for a playing that is on no channel.
    int ChannelOf(uint64_t serial) const;

    SoundBank m_bank;
    std::map<std::string, std::unique_ptr<Mix_Chunk>> m_chunks;
    std::array<uint64_t, kChannels> m_serials{};
};

}  // namespace smudgery
