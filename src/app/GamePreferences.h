#pragma once

#include "engine/audio/AudioMixer.h"

namespace smudgery {

/// The player's sound switch.
class GamePreferences {
public:
    static constexpr const char* SOUND = "sound";

    /// Made and loaded on first use.
    static GamePreferences& Instance();

    GamePreferences();

    void LoadPreferences();
    void SavePreferences() const;
    /// Takes effect at once, but is not saved.
    void SetSound(bool value);

    AudioMixer& masterMixer() const { return *m_masterMixer; }

    bool m_soundActive = true;

private:
    AudioMixer m_standInMixer;
    AudioMixer* m_masterMixer = &m_standInMixer;
};

}  // namespace smudgery
