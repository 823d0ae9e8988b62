/*
 * Sets a match up, runs its clock, and looks up its archetypes, colours and characters. OnCreate
 * picks the mode's controller, the score slots and the team colours, and OnFirstFrame fetches the
 * camera. StartGame switches the state to PLAYING; only then does OnFrame count the clock down,
 * and outside battle royale it calls ExitGame at zero. The frame count and the real-time start
 * kept here serve the average frame rate reported at the end.
 */
#include "match/GameManager.h"

#include "app/Bus.h"
#include "app/InstanceManager.h"
#include "bots/GoapAgent.h"
#include "bots/actions/GoapAction.h"
#include "characters/Player.h"
#include "characters/PlayerCamera.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/touch/TouchControls.h"
#include "foundation/Shuffle.h"
#include "frontend/hud/GameUI.h"
#include "match/cameras/CameraManager.h"
#include "match/modes/BattleRoyaleController.h"
#include "match/modes/TicTacToeController.h"
#include "profile/ABTestingData.h"
#include "profile/ProfileManager.h"
#include "profile/colors/ColorScheme.h"
#include "profile/colors/ColorsManager.h"

namespace smudgery {
namespace {

const Registration<GameManager> registration;

constexpr size_t kTeamScores = 4;
constexpr size_t kBattleRoyaleScores = 15;
constexpr float kMusicVolume = 0.5f;

}  // namespace

// OnCreate reads m_gamemode, m_gameDuration and m_teamColors, so these need their values before it
// runs. State that the match works out itself, such as m_scores, m_gameTimer and m_state, isn't
// listed.
void GameManager::Describe(Schema<GameManager>& schema) {
    schema.Field("m_gamemode", &GameManager::m_gamemode)
        .Field("m_gameDuration", &GameManager::m_gameDuration)
        .Field("m_teamSize", &GameManager::m_teamSize)
        .Field("m_localMultiplayer", &GameManager::m_localMultiplayer)
        .Field("m_useLotteryButtons", &GameManager::m_useLotteryButtons)
        .Field("m_startWithSkillCharged", &GameManager::m_startWithSkillCharged)
        .Field("m_isTutorialScene", &GameManager::m_isTutorialScene)
        .Field("m_tutorialArchetype", &GameManager::m_tutorialArchetype)
        .Field("m_teamColors", &GameManager::m_teamColors)
        .Field("m_playerStatsCasual", &GameManager::m_playerStatsCasual)
        .Field("m_minAddedTrophies", &GameManager::m_minAddedTrophies)
        .Field("m_maxAddedTrophies", &GameManager::m_maxAddedTrophies)
        .Field("m_doubleTrophyMultiplier", &GameManager::m_doubleTrophyMultiplier)
        .Field("m_player", &GameManager::m_player)
        .Field("m_enemies", &GameManager::m_enemies)
        .Field("m_friends", &GameManager::m_friends)
        .Field("m_enemyPivots", &GameManager::m_enemyPivots)
        .Field("m_enemyPrefabsEasy", &GameManager::m_enemyPrefabsEasy)
        .Field("m_enemyPrefabsMid", &GameManager::m_enemyPrefabsMid)
        .Field("m_enemyPrefabsHard", &GameManager::m_enemyPrefabsHard)
        .Field("m_enemyPrefabsExpert", &GameManager::m_enemyPrefabsExpert)
        .Field("m_friendPivots", &GameManager::m_friendPivots)
        .Field("m_friendPrefabsEasy", &GameManager::m_friendPrefabsEasy)
        .Field("m_friendPrefabsMid", &GameManager::m_friendPrefabsMid)
        .Field("m_friendPrefabsHard", &GameManager::m_friendPrefabsHard)
        .Field("m_friendPrefabsExpert", &GameManager::m_friendPrefabsExpert);
}

void GameManager::OnCreate() {
    instance = this;
    if (InstanceManager::Instance()->abTesting().ItemBoxIsMainMode()) m_useLotteryButtons = false;
    if (m_gamemode == GameMode::BATTLE_ROYALE) m_battleRoyaleController = Get<BattleRoyaleController>();
    if (m_gamemode == GameMode::TIC_TAC_TOE) m_ticTacToeController = Get<TicTacToeController>();
    m_scores.assign(m_gamemode == GameMode::BATTLE_ROYALE ? kBattleRoyaleScores : kTeamScores, 0);
    m_gameTimer = m_gameDuration;
    AssignTeamColors();
    // These two are static, so without a reset they would carry over from the match before.
    GoapAgent::s_runningPlans = 0;
    GoapAction::s_researchToken = 0;  // Level time starts again.
}

void GameManager::AssignTeamColors() {
    const ColorPair& chosen = ColorsManager::instance().GetSelectedPair();
    if (m_gamemode == GameMode::BATTLE_ROYALE) {
        ShufflerExtension::Shuffle(m_teamColors);
        const auto twin = std::ranges::find(m_teamColors, chosen.m_playerColor);
        // Together with the SetColor(0) below this is a swap, so that no rival wears the human's
        // colour. With red, blue, green after the shuffle and blue chosen, blue's slot takes red
        // and slot 0 then takes blue: blue, red, green. If the chosen colour is already in front,
        // nothing changes.
        if (twin != m_teamColors.end()) *twin = m_teamColors.front();
    } else {
        SetColor(1, *chosen.m_enemyColor);
    }
    SetColor(0, *chosen.m_playerColor);

    for (int team = 0; team < std::ssize(m_teamColors); ++team) GetTeamColorScheme(team).PrepareParticles();
}

void GameManager::OnFirstFrame() {
    Screen::KeepAwake(true);
    // Null until now, which is why Explosion tests it before use.
    playerCamera = CameraManager::instance->GetGameCamera()->Get<PlayerCamera>();
    Audio::PlayMusic("music", kMusicVolume);
}

void GameManager::OnDestroy() { Screen::KeepAwake(false); }

void GameManager::OnFrame() {
    ++m_frameCounter;
    if (IsPlaying()) {
        m_gameTimer -= Time::Delta();
        // In battle royale the clock is that of a round, so its running out ends nothing here.
        // ExitGame leaves PLAYING, so this block isn't entered again.
        if (m_gameTimer <= 0 && m_gamemode != GameMode::BATTLE_ROYALE) ExitGame(true);
    }
    // Done in every state, since Explosion doesn't ask whether the match is being played. The
    // marks last until the next OnFrame.
    alreadyExploded.clear();
    alreadyDamaged.clear();
}

void GameManager::OnPause(bool paused) {
    if (paused) {
        m_pauseTime = Time::Real();
    } else {
        // Moves the start forward by the length of the pause, so that it doesn't count as playing
        // time. Started at 100, paused at 130 and resumed at 150, the start becomes 120, and an
        // end at 180 gives 60 seconds. A pause before StartGame has no effect, as that sets the
        // start anew.
        m_startGameTime += Time::Real() - m_pauseTime;
    }
}

void GameManager::StartingCountdown() { GameUI::instance->StartCountdown(); }

void GameManager::StartGame() {
    m_frameCounter = 0;
    m_startGameTime = Time::Real();
    // Set before the broadcast, so that listeners to GAME_STARTED already find IsPlaying() true.
    m_state = State::PLAYING;
    // Has to come before SaveProfile, or the change would wait for a later save.
    MarkModeSeen();
    // Saved now, so that a match that never ends still counts as started.
    ProfileManager::Profile().IncreaseGamesStarted();
    ProfileManager::Instance().SaveProfile();
    Bus::Broadcast(BroadcastEventType::GAME_STARTED);
    TouchControls::SetOn(true);
    GameUI::instance->StartGame();
}

/// A mode that has been played is new no longer, however the match was reached: a claim on the road starts one.
void GameManager::MarkModeSeen() const {
    PlayerProfile& profile = ProfileManager::Profile();
    // A loop, because one mode may be listed more than once; each removal has to take an entry
    // away for it to end.
    while (profile.IsGameModeUnseen(static_cast<int>(m_gamemode)))
        profile.RemoveUnseenGameMode(static_cast<int>(m_gamemode));
}

void GameManager::SetColor(int teamIndex, const ColorScheme& colorScheme) {
    // An index without a slot is ignored; the list never grows here. Only the address is kept, so
    // the scheme has to outlive its use.
    if (teamIndex >= 0 && teamIndex < std::ssize(m_teamColors)) m_teamColors[teamIndex] = &colorScheme;
}

const ColorScheme& GameManager::GetTeamColorScheme(int teamId) const {
    // Static, so that the reference returned stays valid after the call. It serves both an id out
    // of range and a slot that holds null.
    static const ColorScheme blank;
    return teamId >= 0 && teamId < std::ssize(m_teamColors) && m_teamColors[teamId] ? *m_teamColors[teamId] : blank;
}

const PlayerStatsCasual& GameManager::GetPlayerStats(int index) const {
    // Only the upper end is clamped: with 8 archetypes, index 12 gives number 7. A negative index,
    // or an empty list, makes at() throw std::out_of_range.
    return m_playerStatsCasual.at(std::min(index, GetPlayerStatsCount() - 1));
}

const PlayerStatsCasual* GameManager::GetPlayerStatsCasual(std::string_view name) const {
    const int index = GetPlayerStatsIdCasual(name);
    return index < 0 ? nullptr : &m_playerStatsCasual[index];
}

int GameManager::GetPlayerStatsIdCasual(std::string_view name) const {
    // Of two archetypes with the same name the first is found.
    const auto stats = std::ranges::find(m_playerStatsCasual, name, &PlayerStatsCasual::name);
    return stats == m_playerStatsCasual.end() ? -1 : static_cast<int>(stats - m_playerStatsCasual.begin());
}

Ref<Player> GameManager::GetEnemyByTeamId(int teamId) const {
    for (const Ref<Player>& enemy : m_enemies) {
        if (enemy->m_teamId == teamId) return enemy;
    }
    return nullptr;
}

std::vector<Ref<Player>> GameManager::Participants() const {
    std::vector<Ref<Player>> participants{m_player};
    participants.insert(participants.end(), m_friends.begin(), m_friends.end());
    participants.insert(participants.end(), m_enemies.begin(), m_enemies.end());
    // Callers can use each entry without a null test. As m_player may be dropped too, the first
    // entry isn't always the human.
    std::erase(participants, nullptr);
    return participants;
}

}  // namespace smudgery
