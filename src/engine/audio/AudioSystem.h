#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Service.h"

namespace smudgery {

class AudioDevice;
class AudioMixer;
struct SoundRecipe;

/// Keeps the book of what is playing. The device, if there is one, follows the book and never feeds back into it.
class AudioSystem final : public System {
public:
    struct Playing {
        std::string id;
        bool isMusic = false;
        AudioListener::Placement placement;
        uint64_t serial = 0;
        const SoundRecipe* recipe = nullptr;
        float age = 0;
        /// Whether the device has yet to start it.
        bool waiting = true;
    };
    using Match = std::function<bool(const Playing&)>;

    AudioSystem();
    ~AudioSystem() override;

    void OpenDevice();

    /// The playing's serial number; 0 when there is nothing to play.
    uint64_t Play(const std::string& id, bool isMusic, AudioListener::Placement placement);
    /// Null when none matches. Valid until the next call.
    Playing* Find(const Match& match);
    void Stop(const Match& match);

    void NotePlayed(const std::string& id);
    const std::vector<std::string>& PlayedInScene() const { return m_playedInScene; }

private:
    void PrepareDraw() override;
    void OnSceneUnloaded() override;
    void OnPause(bool paused) override;

    /// Whether one more of this sound would only add noise.
    bool IsCrowded(const Playing& sound) const;
    void SendToDevice(Playing& playing);

    std::vector<Playing> m_playing;
    std::vector<std::string> m_playedInScene;
    uint64_t m_lastSerial = 0;
    const AudioMixer* m_mixer = nullptr;
    std::unique_ptr<AudioDevice> m_device;
};

}  // namespace smudgery
