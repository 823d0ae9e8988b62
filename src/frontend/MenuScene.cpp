/*
 * Plays the menu track at half volume and saves the profile on pause and on quit.
 */
#include "frontend/MenuScene.h"

#include "engine/audio/Audio.h"
#include "profile/ProfileManager.h"

namespace smudgery {

void MenuScene::PlayMenuMusic() {
    constexpr float kVolume = 0.5f;
    Audio::PlayMusic("menu", kVolume);
}

void MenuScene::OnPause(bool paused) {
    // Resuming arrives here too, with false.
    if (paused) ProfileManager::Instance().SaveProfile();
}

void MenuScene::OnQuit() { ProfileManager::Instance().SaveProfile(); }

}  // namespace smudgery
