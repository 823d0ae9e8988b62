/*
 * Takes the match from its first frame to the start of play. StartDelayed waits for the other
 * first frames, seats the line-up and starts loading, unless a tutorial card is up; then
 * StartLoading has to be called from outside. In LOADING, OnFrame animates the dots and reveals
 * the participants at random intervals, and the last reveal starts StartCountDown. That switches
 * to COUNTDOWN, where UpdateCountdown runs the clock down to StartGame. Both states share
 * m_loadingTimer, which counts up in the first and down in the second.
 */
#include "frontend/screens/ScreenLoading.h"

#include "app/Bus.h"
#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/DisplayMath.h"
#include "frontend/TeamColors.h"
#include "frontend/screens/ScreenTutorial.h"
#include "match/GameManager.h"
#include "match/cameras/CameraManager.h"
#include "profile/ProfileManager.h"
#include "profile/TipsConfiguration.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {

static const Registration<ScreenLoading> registration;

static constexpr size_t kMostDots = 3;
static constexpr float kCountdownSeconds = 4;
/// Play starts halfway through the "GO".
static constexpr float kCountdownEnd = 0.5f;
static constexpr const char* kUnrevealedView = "Black";

void ScreenLoading::Describe(Schema<ScreenLoading>& schema) {
    schema.Field("m_loadingContainer", &ScreenLoading::m_loadingContainer)
        .Field("m_loadingDots", &ScreenLoading::m_loadingDots)
        .Field("m_loadingDotsSpeed", &ScreenLoading::m_loadingDotsSpeed)
        .Field("m_tipsConfig", &ScreenLoading::m_tipsConfig)
        .Field("m_tipText", &ScreenLoading::m_tipText)
        .Field("m_players", &ScreenLoading::m_players)
        .Field("m_playersDuration", &ScreenLoading::m_playersDuration)
        .Field("m_countdown", &ScreenLoading::m_countdown)
        .Field("m_countdownBg", &ScreenLoading::m_countdownBg)
        .Field("m_playersFinalDelay", &ScreenLoading::m_playersFinalDelay)
        .Field("m_gameModes", &ScreenLoading::m_gameModes)
        .Field("m_vs", &ScreenLoading::m_vs)
        .Field("m_card", &ScreenLoading::m_card)
        .Action("StartLoading", &ScreenLoading::StartLoading);
}

void ScreenLoading::OnCreate() { Bus::Broadcast(BroadcastEventType::GAME_LOADING_DONE); }

void ScreenLoading::OnFirstFrame() {
    const GameMode mode = GameManager::instance->m_gamemode;
    // The way into the match goes first, so that a part of the screen that failed to load can't hold it up.
    StartRoutine(StartDelayed());
    if (ShowsCard()) m_card->Instantiate(Object());
    if (m_vs) TintVersusEmblem(*m_vs);
    m_loadingDots->SetText("");
    ShowCountdown(false);
    m_tipText->SetText(m_tipsConfig->GetTip(mode));
    // The mode's enum value is the index, so the banners must be in the enum's order; at() throws
    // if the mode has none. The other banners aren't hidden here.
    m_gameModes.at(static_cast<size_t>(mode))->SetActive(true);
}

// Asked in OnFirstFrame to create the card and again in StartDelayed to hold the loading back. The
// two answers have to agree: otherwise the match would start behind a card, or wait for one that
// was not created.
bool ScreenLoading::ShowsCard() const { return ScreenTutorial::IsDue(GameManager::instance->m_gamemode) && m_card; }

Routine ScreenLoading::StartDelayed() {
    // All first frames have run by then. The routines of this frame may not have, hence the first wait.
    co_await EndOfFrame{};
    co_await NextFrame{};
    SetUpArchetypes();
    if (!ShowsCard()) StartLoading();
}

void ScreenLoading::SetUpArchetypes() {
    GameManager& match = *GameManager::instance;
    match.SetArchetypes();
    m_playersData = match.Participants();
    // The first reveal needs no wait, so the gaps are one fewer than the participants. With six of
    // them and 10 seconds, there are five gaps of at most 2 seconds.
    m_maxInterval = ShareOf(m_playersDuration, static_cast<float>(m_playersData.size() - 1));

    m_figures = TeamPlayer::Seat(m_players, m_playersData);
    for (const Ref<TeamPlayer>& figure : m_figures) {
        // Comes before the human's portrait below, which would otherwise be covered again.
        if (figure) figure->SetArchetype(kUnrevealedView);
    }
    // Without its slots, which failed to load, the line-up seats no one, and the way into the match goes on.
    if (const Ref<TeamPlayer> own = m_figures.front()) own->Portray(*match.m_player);
}

void ScreenLoading::StartLoading() {
    // A second call would throw a running countdown back to LOADING.
    if (m_state != State::INIT) return;
    m_state = State::LOADING;
    Bus::Broadcast(BroadcastEventType::GAME_LOADING_SCREEN);
    CameraManager::instance->EnableLoadingCamera();
}

void ScreenLoading::OnFrame() {
    if (m_state == State::LOADING) {
        UpdateDots();
        UpdateReveal();
    } else if (m_state == State::COUNTDOWN) {
        UpdateCountdown();
    }
}

void ScreenLoading::UpdateDots() {
    m_loadingTimer += Time::Delta();
    if (m_loadingTimer < m_loadingDotsSpeed) return;
    m_loadingTimer = 0;
    // The label's own text is the state of the animation: empty, one, two, three dots, then empty
    // again.
    const std::string& dots = m_loadingDots->text();
    m_loadingDots->SetText(dots.size() == kMostDots ? "" : dots + ".");
}

void ScreenLoading::UpdateReveal() {
    m_playerTimer -= Time::Delta();
    // The index test also ends the reveal: once the last participant is counted, this returns
    // while the dots go on, so the countdown is started once. Before SetUpArchetypes has filled
    // the list, it returns here too.
    if (m_playerTimer > 0 || m_playerIndex >= m_playersData.size()) return;
    m_playerTimer = Random::Range(0.0f, m_maxInterval);

    // A participant without a figure is passed over but still counted below, so a missing slot
    // can't keep the countdown from coming.
    if (const Ref<TeamPlayer> figure = m_figures[m_playerIndex]) {
        const Player& player = *m_playersData[m_playerIndex];
        if (GameManager::instance->m_gamemode == GameMode::BATTLE_ROYALE) {
            figure->SetArchetypeOf(player);
        } else {
            figure->Portray(player);
        }
        figure->PlayWaveAnimation();
    }
    if (++m_playerIndex == m_playersData.size()) StartRoutine(StartCountDown());
}

Routine ScreenLoading::StartCountDown() {
    // The state is still LOADING during this wait, so the dots keep moving.
    co_await Seconds{m_playersFinalDelay};
    GameManager& match = *GameManager::instance;
    CustomAnalyticsManager::Instance().Report_LoadFunnel(CustomAnalyticsManager::LoadFunnelStep::_4_RUN_STARTED);
    match.StartingCountdown();
    Bus::Broadcast(BroadcastEventType::GAME_COUNTDOWN);

    ShowCountdown(true);
    m_loadingContainer->SetActive(false);
    CameraManager::instance->EnableGameCamera();
    // The clock must be set before OnFrame sees COUNTDOWN. It still holds the time since the last
    // dot, which would be near the end of the countdown already.
    m_loadingTimer = kCountdownSeconds;
    m_state = State::COUNTDOWN;
    Audio::Play("countdown", match.m_player->GetPosition());
    ReportStart();
}

void ScreenLoading::ReportStart() const {
    const PlayerProfile& profile = ProfileManager::Profile();
    const FlowManager& flow = FlowManager::Instance();
    // The best score is kept as a percentage with decimals; 62.5 is reported as 62.
    CustomAnalyticsManager::Instance().Report_GameplayStart(
        profile.m_gamesPlayed, profile.m_gamesWon, TruncateToInt(profile.m_bestScore), flow.m_currentScene,
        GameManager::instance->m_gamemode, profile.m_selectedCharacter, flow.m_previousScene);
}

void ScreenLoading::ShowCountdown(bool show) {
    m_countdown->Object().SetActive(show);
    m_countdownBg->SetActive(show);
}

void ScreenLoading::UpdateCountdown() {
    m_loadingTimer -= Time::Delta();
    // Truncation shows 3.9 down to 3.0 as "3", and from just under 1 the text is "GO". The clock
    // starts at 4 and stops at 0.5, so "3", "2" and "1" last about a second each and "GO" about
    // half of one.
    const int seconds = TruncateToInt(m_loadingTimer);
    m_countdown->SetText(seconds == 0 ? "GO" : std::to_string(seconds));
    m_countdown->Object().SetLocalScale(Vec3(1 + CountdownPulse(m_loadingTimer)));
    if (m_loadingTimer <= kCountdownEnd) StartGame();
}

void ScreenLoading::StartGame() {
    Object().SetActive(false);
    GameManager::instance->StartGame();
}

}  // namespace smudgery
