/*
 * Forwards the public sound calls to the AudioSystem service, which holds all the state. Most
 * calls build a small predicate that picks playings by serial, id or being music, and hand it to
 * Find or Stop.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundRecipe.h"

namespace smudgery {
namespace {

using Playing = AudioSystem::Playing;

// No playing has serial 0, so a default SoundHandle matches nothing.
AudioSystem::Match HasSerial(uint64_t serial) {
    return [serial](const Playing& playing) { return playing.serial == serial; };
}

// The id is held by reference, so the predicate must not outlive the string. The callers here use
// it within a single call.
AudioSystem::Match HasId(const std::string& id) {
    return [&id](const Playing& playing) { return playing.id == id; };
}

bool IsMusic(const Playing& playing) { return playing.isMusic; }

}  // namespace

bool SoundHandle::IsPlaying() const { return Service<AudioSystem>().Find(HasSerial(m_serial)) != nullptr; }

void SoundHandle::Stop() const { Service<AudioSystem>().Stop(HasSerial(m_serial)); }

namespace Audio {

void OpenDevice() { Service<AudioSystem>().OpenDevice(); }

SoundHandle Play(const std::string& id) { return SoundHandle(Service<AudioSystem>().Play(id, false, {})); }

SoundHandle Play(const std::string& id, const Vec3& position) {
    return SoundHandle(Service<AudioSystem>().Play(id, false, AudioListener::Place(position)));
}

bool IsPlaying(const std::string& id) { return Service<AudioSystem>().Find(HasId(id)) != nullptr; }

void Stop(const std::string& id) { Service<AudioSystem>().Stop(HasId(id)); }

void PlayMusic(const std::string& id, float volume) {
    AudioSystem& system = Service<AudioSystem>();
    // Only a loop is left running. Music with the same id that plays once falls through and starts
    // again.
    if (Playing* music = system.Find(IsMusic); music && music->id == id && music->recipe->loop) {
        music->placement.volume = volume;
        // Nothing new starts, but the id must still be noted, as the loop may have begun in an
        // earlier scene.
        system.NotePlayed(id);
        return;
    }
    // The old music goes first, so that IsMusic doesn't match two playings.
    StopMusic();
    system.Play(id, true, {.volume = volume});
}

void StopMusic() { Service<AudioSystem>().Stop(IsMusic); }

std::string CurrentMusic() {
    const Playing* music = Service<AudioSystem>().Find(IsMusic);
    return music ? music->id : std::string();
}

const std::vector<std::string>& PlayedInScene() { return Service<AudioSystem>().PlayedInScene(); }

}  // namespace Audio
}  // namespace smudgery
