// GameManager: the end of a match.

#include "app/Bus.h"
#include "arena/GrassManager.h"
#include "characters/Player.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/ui/touch/TouchControls.h"
#include "frontend/hud/GameUI.h"
#include "match/GameManager.h"
#include "match/modes/BattleRoyaleController.h"
#include "match/modes/TicTacToeController.h"
#include "profile/ProfileManager.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {
namespace {

// In seconds, as the routine below waits for them.
constexpr float kPopupDelay = 2;
/// Long enough for the camera's flight over the board.
constexpr float kTicTacToePopupDelay = 5;

}  // namespace

/// The result, and the figures that only some modes report.
struct GameManager::Outcome {
    GameResult result = GameResult::LOSE;
    /// Team 0's percentage of the painted tiles.
    int score = 0;
    // Both bucket figures stay 0 outside PAINT_BUCKET.
    int bucketsOwned = 0;
    int bucketsStolen = 0;
    int battleRoyalePosition = 0;
    // The numbers of the winning squares with nothing between them: 0, 4 and 8 give "048". Empty
    // unless a tic-tac-toe match was won by someone.
    std::string winningCombination;
};

// Only the first call in a match has an effect, so two causes of an end in one frame can't count
// it twice. The order matters: Decide reads m_timeUp, RecordInProfile reads m_gameResult, and
// listeners to GAME_OVER find the result settled.
void GameManager::ExitGame(bool timeUp) {
    if (!IsPlaying()) return;
    m_timeUp = timeUp;
    m_state = State::GAME_OVER;
    // Makes GameTimerDelta() give 1 even when the match ended early.
    m_gameTimer = 0;
    // Here, and not by the human's input, which is gone with its character when it is eliminated.
    TouchControls::SetOn(false);

    const Outcome outcome = Decide();
    m_gameResult = outcome.result;
    ReportEnd(outcome);
    RecordInProfile();

    StartRoutine(DelayedShowEndLevelPopup(m_gamemode == GameMode::TIC_TAC_TOE ? kTicTacToePopupDelay : kPopupDelay));
    Bus::Broadcast(BroadcastEventType::GAME_OVER);
}

Routine GameManager::DelayedShowEndLevelPopup(float delay) {
    co_await Seconds{delay};
    ShowEndLevelPopup();
}

void GameManager::ShowEndLevelPopup() {
    Audio::PlayMusic("finale");
    GameUI::instance->ShowEndLevelPopup();
}

GameManager::Outcome GameManager::Decide() {
    if (m_gamemode == GameMode::TIC_TAC_TOE) return DecideTicTacToe();
    if (m_gamemode == GameMode::BATTLE_ROYALE) return DecideBattleRoyale();
    return DecidePaint();
}

GameManager::Outcome GameManager::DecidePaint() {
    // m_scores holds the last count, which may be older than the last paint, so count again before
    // comparing.
    GrassManager::instance->UpdateScores();
    // A tie is a loss.
    Outcome outcome{.result = m_scores[0] > m_scores[1] ? GameResult::WIN : GameResult::LOSE};
    const float painted = m_scores[0] + m_scores[1];
    // With 30 tiles against 10 the score is 75; with 2 against 1 it is 66, the fraction being cut
    // off. When nobody has painted, the test avoids dividing by zero and the score stays 0.
    if (painted > 0) outcome.score = TruncateToInt(m_scores[0] * 100 / painted);
    if (m_gamemode == GameMode::PAINT_BUCKET) {
        outcome.bucketsOwned = m_player->numBucketsEquipped();
        outcome.bucketsStolen = m_player->numBucketsStolen();
    }
    return outcome;
}

GameManager::Outcome GameManager::DecideTicTacToe() {
    GrassManager::instance->UpdateScores();
    const TicTacToeController& board = *m_ticTacToeController;
    // Replaces the tile counts with trophies for towers, so it has to follow UpdateScores. When
    // time is up these stand as the final scores of a draw.
    for (const int team : {0, 1})
        m_scores[team] = static_cast<float>(board.GetBuiltTrees(team) * board.m_TrophyTowerBuilt);
    if (m_timeUp) return {.result = GameResult::DRAW};

    const int winner = board.CheckWinner();
    const bool won = winner == m_player->m_teamId;
    // Slot 0 is the human's side here and slot 1 the rival's. Two completed lines worth 5 trophies
    // each put 10 in the winner's slot, in place of its tower trophies; the loser keeps its own.
    m_scores[won ? 0 : 1] =
        static_cast<float>(board.GetNumberOfWinningCombinations(winner) * board.m_TrophyWinTicTacToe);
    Audio::Play(won ? "tictactoe_win" : "tictactoe_lose");

    Outcome outcome{.result = won ? GameResult::WIN : GameResult::LOSE};
    for (const int square : board.GetWinningCombinations()) outcome.winningCombination += std::to_string(square);
    return outcome;
}

// m_timeUp alone decides, not the scores. OnFrame doesn't end this mode, so the value comes from
// whoever else calls ExitGame. A final rank of 0 is reported as position 1.
GameManager::Outcome GameManager::DecideBattleRoyale() {
    // Time is only ever up for the last one standing.
    return {.result = m_timeUp ? GameResult::WIN : GameResult::LOSE,
            .battleRoyalePosition = m_battleRoyaleController->playerFinalRank() + 1};
}

void GameManager::ReportEnd(const Outcome& outcome) const {
    const float seconds = Time::Real() - m_startGameTime;
    // 3600 frames in 60 seconds give 60. OnPause has already taken pauses out of the time. The
    // test covers a match that ends the instant it starts.
    const float averageFps = seconds > 0 ? static_cast<float>(m_frameCounter) / seconds : 0;
    // The human's character must still exist when ExitGame runs.
    const Player& human = *m_player;
    // A draw is reported as not won. Many neighbouring arguments are plain counts, so the compiler
    // won't notice two that are swapped.
    CustomAnalyticsManager::Instance().Report_GameplayEnd(
        outcome.result == GameResult::WIN, human.numUsedSkills(), human.numOfCausedStuns(), human.numOfTimesStunned(),
        human.numItemsCollected(), human.numItemsUsed(), human.numTreesBuilt(), human.numTreesDestroyed(),
        outcome.score, averageFps, m_gamemode, outcome.bucketsOwned, outcome.bucketsStolen,
        outcome.battleRoyalePosition, outcome.winningCombination);
}

void GameManager::RecordInProfile() const {
    PlayerProfile& profile = ProfileManager::Profile();
    profile.IncreaseGamesPlayed();
    if (m_gameResult == GameResult::WIN) {
        profile.IncreaseGamesWon(m_isTutorialScene, m_gamemode);
    } else {
        // A draw lands here too and counts as a lost game.
        profile.IncreaseGamesLost(m_isTutorialScene, m_gamemode);
    }
    ProfileManager::Instance().SaveProfile();
}

}  // namespace smudgery
