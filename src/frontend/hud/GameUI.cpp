/*
 * Runs the match clock and switches the parts of the interface on and off. Each frame reads the
 * match timer and shows it on one of two clocks: the normal one, or a large pulsing one near the
 * end. m_switchTimer tells which of them is up, and prevTime remembers the last second handled,
 * for the sake of the sound.
 */
#include "frontend/hud/GameUI.h"

#include "app/Bus.h"
#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "engine/audio/Audio.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/PoolManager.h"
#include "frontend/DisplayMath.h"
#include "frontend/hud/messages/EliminatedMessage.h"
#include "frontend/hud/messages/TreeMessage.h"
#include "match/GameManager.h"

namespace smudgery {

static const Registration<GameUI> registration;

/// The sound counts down this many seconds.
static constexpr int kCountdownSoundSeconds = 3;

void GameUI::Describe(Schema<GameUI>& schema) {
    schema.Field("m_ingame", &GameUI::m_ingame)
        .Field("m_timeCountDown", &GameUI::m_timeCountDown)
        .Field("m_timeRoot", &GameUI::m_timeRoot)
        .Field("m_timer", &GameUI::m_timer)
        .Field("m_biggerTimer", &GameUI::m_biggerTimer)
        .Field("m_biggerTimeScale", &GameUI::m_biggerTimeScale)
        .Field("m_screenResults", &GameUI::m_screenResults)
        .Field("m_teamId", &GameUI::m_teamId)
        .Field("m_messagePrefab", &GameUI::m_messagePrefab)
        .Field("m_messageAnchor", &GameUI::m_messageAnchor)
        .Field("m_ingameAnchor", &GameUI::m_ingameAnchor)
        .Field("m_treeMessage", &GameUI::m_treeMessage)
        .Field("m_boostAnchor", &GameUI::m_boostAnchor)
        .Field("m_boostContainer", &GameUI::m_boostContainer)
        .Field("m_boostPrefab", &GameUI::m_boostPrefab)
        .Field("m_boostInfoAnchor", &GameUI::m_boostInfoAnchor)
        .Field("m_curtain", &GameUI::m_curtain)
        .Field("m_canvasGroup", &GameUI::m_canvasGroup)
        .Field("m_maskTransform", &GameUI::m_maskTransform)
        .Field("m_eliminatedMessage", &GameUI::m_eliminatedMessage)
        .Field("m_resultRoot", &GameUI::m_resultRoot)
        .Field("m_resultText", &GameUI::m_resultText);
}

void GameUI::OnFirstFrame() {
    using enum BroadcastEventType;
    Bus::Listen(*this, {TREE_CONQUERED, TREE_CUT, BOOST_OBTAINED, BOOST_LOST, GAME_OVER, PLAYER_ELIMINATED});
    m_gameManager = GameManager::instance;
    m_messagePrefabPool = PoolManager::instance->GetPool(m_messagePrefab);
    // Stays hidden until StartCountdown or StartGame shows it.
    m_ingame->SetActive(false);
    CreateBoostWidgets();
}

void GameUI::ShowEndLevelPopup() {
    m_ingame->SetActive(false);
    m_screenResults->SetActive(true);
}

void GameUI::OnFrame() {
    const float secondsLeft = m_gameManager->m_gameTimer;
    if (m_boostContainer->IsActive()) ReadBoostButtons();
    if (m_gameManager->IsPlaying()) {
        ShowRunningClock(secondsLeft);
    } else if (!m_gameManager->isMatchOver()) {
        // Before play the seconds are cut off, without the one that ShowRunningClock adds. Once
        // the match is over, neither branch runs and the clock keeps its last text.
        ShowClock(TruncateToInt(secondsLeft));
    }
}

void GameUI::ShowRunningClock(float secondsLeft) {
    // Counts the second in progress, so 2.7 seconds left show 3 and the last second shows 1, not
    // 0.
    const int shown = TruncateToInt(secondsLeft) + 1;
    // With the default of 10, the large clock takes over when 9 is due, just after 9 seconds are
    // left.
    SwitchTimer(shown < m_timeCountDown);
    if (!m_switchTimer) {
        ShowClock(shown);
        return;
    }
    // Many frames show the same second; storing it in prevTime lets only the first of them start
    // the sound.
    if (shown == kCountdownSoundSeconds && prevTime != shown) {
        prevTime = shown;
        PlayAtUser("countdown");
    }
    // A scale below 1 counts as 1, so the digits never shrink under their normal size. With a
    // scale of 2 and 5.5 seconds left, the pulse is about 0.71 and the size 1.71.
    const float swell = std::max(m_biggerTimeScale - 1, 0.0f);
    m_biggerTimer->Object().SetLocalScale(Vec3(1 + swell * CountdownPulse(secondsLeft)));
    m_biggerTimer->SetText(std::to_string(shown));
}

void GameUI::ShowClock(int seconds) {
    m_timer->SetText(std::to_string(seconds));
    prevTime = seconds;
}

void GameUI::SwitchTimer(bool large) {
    // Called on every frame of play, so it acts only on a change.
    if (large == m_switchTimer) return;
    m_switchTimer = large;
    // The result banner gives way to the large clock, and switching back doesn't bring it up
    // again.
    if (large) m_resultRoot->SetActive(false);
    m_timeRoot->SetActive(!large);
    m_biggerTimer->Object().SetActive(large);
}

// Needs the user's character, since the sound is placed where it stands.
void GameUI::PlayAtUser(const std::string& sound) const { Audio::Play(sound, m_gameManager->m_player->GetPosition()); }

}  // namespace smudgery
