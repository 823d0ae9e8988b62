#include "app/GamePreferences.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "platform/Preferences.h"

namespace smudgery {

GamePreferences& GamePreferences::Instance() { return Service<GamePreferences>(); }

GamePreferences::GamePreferences() {
    // A broken mixer is reported as it loads; the sound switch then works on one of its own.
    if (AudioMixer* mixer = Assets::Load<AudioMixer>(AudioMixer::kMaster)) m_masterMixer = mixer;
    LoadPreferences();
}

void GamePreferences::LoadPreferences() { SetSound(Preferences::Store().GetInt(SOUND, 1) == 1); }

void GamePreferences::SavePreferences() const {
    Preferences::Store().SetInt(SOUND, m_soundActive);
    Preferences::Store().Save();
}

void GamePreferences::SetSound(bool value) {
    m_soundActive = value;
    m_masterMixer->SetFloat("MasterVolume", value ? 0 : AudioMixer::kSilence);
}

}  // namespace smudgery
