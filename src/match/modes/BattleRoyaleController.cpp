/*
 * Runs the rounds of a battle royale. The list m_alivePlayers is filled when the loading screen is
 * announced and, while the match is playing, sorted at intervals with the best score first. When
 * the game timer runs out, EndRound() takes out the last in the list, broadcasts the elimination,
 * and either ends the match or starts the timer again. GetRankingPosition() and
 * GetLastAlivePlayer() read the same list, so between updates they answer by the latest sorted
 * order.
 */
#include "match/modes/BattleRoyaleController.h"

#include "app/Bus.h"
#include "arena/GrassManager.h"
#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "match/GameManager.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {

static const Registration<BattleRoyaleController> registration;

void BattleRoyaleController::Describe(Schema<BattleRoyaleController>& schema) {
    schema.Field("m_roundTimer", &BattleRoyaleController::m_roundTimer)
        .Field("m_lastRoundDuration", &BattleRoyaleController::m_lastRoundDuration)
        .Field("m_tombstone", &BattleRoyaleController::m_tombstone)
        .Field("m_cleanOnDeath", &BattleRoyaleController::m_cleanOnDeath);
}

std::optional<int> BattleRoyaleController::TeamToWipe(const BroadcastEventInfo& info) {
    const auto* event = info.As<PlayerEliminatedEvent>();
    const auto rules = GameManager::instance->battleRoyaleController();
    // No team is wiped for another event, in a match without these rules, or with m_cleanOnDeath
    // off.
    if (!event || !rules || !rules->m_cleanOnDeath) return std::nullopt;
    return event->m_player->m_teamId;
}

int BattleRoyaleController::GetRankingPosition(const Player& player) const {
    // Counts from 0 for the leader, and gives -1 for one who is out.
    const auto entry = std::find(m_alivePlayers.begin(), m_alivePlayers.end(), &player);
    return entry == m_alivePlayers.end() ? -1 : static_cast<int>(entry - m_alivePlayers.begin());
}

float BattleRoyaleController::GetScore(const Player& player) const {
    return GameManager::instance->m_scores.at(player.m_teamId);
}

int BattleRoyaleController::CompareScore(const Player& p1, const Player& p2) const {
    // Negative puts p1 first: scores of 30 and 20 give 0 - 1 = -1, and equal scores give 0.
    return (GetScore(p1) < GetScore(p2)) - (GetScore(p1) > GetScore(p2));
}

Ref<Player> BattleRoyaleController::GetLastAlivePlayer() const {
    return m_alivePlayers.empty() ? nullptr : m_alivePlayers.back();
}

bool BattleRoyaleController::IsTeamAlive(int teamId) const {
    return std::ranges::any_of(m_alivePlayers, [&](const Ref<Player>& player) { return player->m_teamId == teamId; });
}

void BattleRoyaleController::OnBroadcastSignal(BroadcastEventType, const BroadcastEventInfo&) {
    m_alivePlayers = GameManager::instance->Participants();
}

void BattleRoyaleController::OnFirstFrame() {
    Bus::Listen(*this, {BroadcastEventType::GAME_LOADING_SCREEN});
    GameManager::instance->m_gameTimer = m_roundTimer;
}

void BattleRoyaleController::OnFrame() {
    if (!GameManager::instance->IsPlaying()) return;
    const bool roundIsOver = GameManager::instance->m_gameTimer <= 0;
    m_updateScoreTimer -= Time::Delta();
    // A finished round forces an update ahead of the interval, so that the elimination goes by
    // current scores.
    if (roundIsOver || m_updateScoreTimer <= 0) UpdateRanking();
    if (roundIsOver) EndRound();
}

void BattleRoyaleController::UpdateRanking() {
    m_updateScoreTimer = kRankingInterval;
    GrassManager::instance->UpdateScores();
    // Stable, so that equal scores keep their order.
    std::ranges::stable_sort(m_alivePlayers, [&](const auto& a, const auto& b) { return CompareScore(*a, *b) < 0; });
}

void BattleRoyaleController::EndRound() {
    GameManager& match = *GameManager::instance;
    Player& loser = *GetLastAlivePlayer();
    loser.m_respawn = false;
    loser.OnDeath();
    // Taken out before the broadcast, so that listeners asking IsTeamAlive() or
    // GetRankingPosition() find the loser gone.
    m_alivePlayers.pop_back();
    PlaceTombstone(loser);
    m_playerEliminatedEvent.m_player = loser;
    Bus::Broadcast(BroadcastEventType::PLAYER_ELIMINATED, m_playerEliminatedEvent);

    const int left = static_cast<int>(m_alivePlayers.size());
    // Tested first, so that the human losing with one bot left counts as a defeat. Ranks count
    // from 0: out of five, the first to go gets 4.
    if (match.m_player == &loser) {
        m_playerFinalRank = left;
        match.ExitGame(false);
    } else if (left == 1) {
        m_playerFinalRank = 0;
        match.ExitGame(true);
        Audio::Play("victory_royale");
    } else {
        // Without a new time the timer would stay at or below 0, and another character would go in
        // the next frame of play.
        match.m_gameTimer = left == 2 ? m_lastRoundDuration : m_roundTimer;
        Audio::Play(left == 2 ? "two_players_left" : "player_eliminated");
    }
}

void BattleRoyaleController::PlaceTombstone(const Player& player) const {
    // From a little higher, since a character's feet may be a hair inside the ground.
    const Ray down{player.GetPosition() + kUp * 0.1f, -kUp};
    const auto ground = Physics::Raycast(down, Physics::kUnlimited, LayerMask::Of({"Ground"}), Triggers::Ignore);
    const SceneObject& tombstone = m_tombstone->Instantiate(ground ? ground->point : player.lastGroundedPosition(), {});
    GameManager::instance->GetTeamColorScheme(player.m_teamId).Tint(tombstone);
}

}  // namespace smudgery
