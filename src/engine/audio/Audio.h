#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace smudgery {

/// Names one playing of a sound. It may be kept after the sound has ended; a default one names none.
class SoundHandle {
public:
    SoundHandle() = default;
    explicit SoundHandle(uint64_t serial) : m_serial(serial) {}

    bool IsPlaying() const;
    void Stop() const;

private:
    uint64_t m_serial = 0;
};

/// Sounds and music by id: the name of a recipe in `sounds/`. An id without one is an error; an empty id plays nothing.
/// What counts as playing goes by the run's clock, so it is the same with and without a device.
namespace Audio {

/// Makes the run audible. Without a sound device it logs a warning, and the game stays silent.
void OpenDevice();

SoundHandle Play(const std::string& id);
/// Quieter with distance from the AudioListener, and to one side.
SoundHandle Play(const std::string& id, const Vec3& position);
bool IsPlaying(const std::string& id);
void Stop(const std::string& id);

/// Replaces the music, which goes on through scene changes. Asking for the loop that is playing only sets its volume.
void PlayMusic(const std::string& id, float volume = 1);
void StopMusic();
/// Empty while no music plays.
std::string CurrentMusic();

/// The ids of the sounds and music played since the scene was opened, each once, in the order of first playing.
const std::vector<std::string>& PlayedInScene();

}  // namespace Audio
}  // namespace smudgery
