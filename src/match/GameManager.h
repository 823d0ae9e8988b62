#pragma once

#include <string>
#include <vector>

#include "characters/PlayerStats.h"
#include "engine/scene/Component.h"
#include "match/Difficulty.h"
#include "match/GameMode.h"

namespace smudgery {

class BattleRoyaleController;
class ColorScheme;
class Player;
class PlayerCamera;
class Projectile;
class TicTacToeController;

/// One explosion's effect on everything but the ground.
struct ExplosionInfo {
    Vec3 position;
    float radius = 0;
    float damage = 0;
    /// Seconds.
    float stun = 0;
    float pushforce = 0;
    /// Who caused it; that team's characters and totems are spared.
    int teamId = -1;
    int playerId = -1;
    bool killsTrees = false;
    bool instaKillTree = false;
    /// The fuse of what exploded; 0 for an instant explosion.
    float explosionDelay = 0;
};

/// Runs one match: its state, clock, teams and result.
class GameManager : public Component {
public:
    /// CHAR_SELECTION covers loading and the countdown.
    enum class State { CHAR_SELECTION, PLAYING, GAME_OVER };
    using GameMode = smudgery::GameMode;
    using GameResult = smudgery::GameResult;
    /// Bot templates; entry i is a bot of archetype i.
    using Templates = std::vector<Ref<SceneObject>>;

    static void Describe(Schema<GameManager>& schema);

    static inline Ref<GameManager> instance;

    // The loading screen makes these three calls, in this order.
    /// Gives the human its archetype, and spawns and places the bots (GameManagerLineUp.cpp).
    void SetArchetypes();
    void StartingCountdown();
    void StartGame();

    /// Ends a match that is being played (GameManagerEnd.cpp).
    void ExitGame(bool timeUp);
    void ShowEndLevelPopup();
    Routine DelayedShowEndLevelPopup(float delay);

    /// GameManagerExplosion.cpp.
    void Explosion(const ExplosionInfo& explosion);

    bool IsPlaying() const { return m_state == State::PLAYING; }
    bool isMatchOver() const { return m_state == State::GAME_OVER; }
    bool GameModePaints() const { return m_gamemode != GameMode::PAINT_BUCKET; }
    /// The share of the match that has passed.
    float GameTimerDelta() const { return 1 - m_gameTimer / m_gameDuration; }
    GameResult gameResult() const { return m_gameResult; }
    bool timeUp() const { return m_timeUp; }
    // Null in the other modes.
    Ref<TicTacToeController> ticTacToeController() const { return m_ticTacToeController; }
    Ref<BattleRoyaleController> battleRoyaleController() const { return m_battleRoyaleController; }

    void SetColor(int teamIndex, const ColorScheme& colorScheme);
    /// A blank scheme for a team that has none.
    const ColorScheme& GetTeamColorScheme(int teamId) const;

    int GetPlayerStatsCount() const { return static_cast<int>(m_playerStatsCasual.size()); }
    /// An index past the end gives the last archetype.
    const PlayerStatsCasual& GetPlayerStats(int index) const;
    // Null, or -1, for an unknown name.
    const PlayerStatsCasual* GetPlayerStats(std::string_view name) const { return GetPlayerStatsCasual(name); }
    const PlayerStatsCasual* GetPlayerStatsCasual(std::string_view name) const;
    int GetPlayerStatsIdCasual(std::string_view name) const;

    const Templates& EnemyTemplates(Difficulty::Level tier) const;
    const Templates& FriendTemplates(Difficulty::Level tier) const;
    Ref<Player> GetEnemyByTeamId(int teamId) const;
    /// The human, its friends, then the enemies.
    std::vector<Ref<Player>> Participants() const;

    GameMode m_gamemode = GameMode::PAINT;
    float m_gameDuration = 60;
    int m_teamSize = 2;
    bool m_localMultiplayer = false;
    bool m_useLotteryButtons = false;
    bool m_startWithSkillCharged = false;
    bool m_isTutorialScene = false;
    std::string m_tutorialArchetype;
    /// By team.
    std::vector<const ColorScheme*> m_teamColors;
    /// The archetypes.
    std::vector<PlayerStatsCasual> m_playerStatsCasual;
    /// What each rival on the leaderboard gains in a match: from the one up to, but not including, the other.
    int m_minAddedTrophies = 0;
    int m_maxAddedTrophies = 0;
    int m_doubleTrophyMultiplier = 1;

    /// The human's character.
    Ref<Player> m_player;
    std::vector<Ref<Player>> m_enemies;
    std::vector<Ref<Player>> m_friends;

    State m_state = State::CHAR_SELECTION;
    /// Seconds left; in battle royale, of the round.
    float m_gameTimer = 0;
    /// By team: tiles as last counted. After a tic-tac-toe match, trophies.
    std::vector<float> m_scores;
    /// How many tiles can be owned.
    float m_maxPossibleScore = 1;
    float m_totalScore = 1;
    int m_numSkillBuckets = 0;

private:
    struct Outcome;

    int StepOrder() const override { return -110; }
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;

    void AssignTeamColors();
    void MarkModeSeen() const;

    void SpawnBattleRoyale(const Templates& enemies);
    void SpawnTeams(Difficulty::Level tier, int humanArchetype);
    /// Up to `count` bots, one on each pivot, of archetypes that differ from each other and from `takenArchetype`.
    std::vector<Ref<Player>> SpawnTeam(const Templates& templates, const std::vector<Ref<SceneObject>>& pivots,
                                       int count, int takenArchetype) const;
    /// Null when the template makes no character.
    Ref<Player> SpawnBot(const Templates& templates, int archetype, SceneObject& pivot) const;
    /// Deals the places of these characters and of the human out among them anew.
    void ShufflePlaces(std::vector<Ref<Player>> characters) const;

    Outcome Decide();
    Outcome DecidePaint();
    Outcome DecideTicTacToe();
    Outcome DecideBattleRoyale();
    void ReportEnd(const Outcome& outcome) const;
    void RecordInProfile() const;

    void ExplodeOn(const ExplosionInfo& explosion, Collider& collider);
    void ExplodeOnCharacter(const ExplosionInfo& explosion, Player& player);
    void ExplodeOnProjectile(const ExplosionInfo& explosion, Projectile& projectile);

    std::vector<Ref<SceneObject>> m_enemyPivots;
    Templates m_enemyPrefabsEasy;
    Templates m_enemyPrefabsMid;
    Templates m_enemyPrefabsHard;
    Templates m_enemyPrefabsExpert;
    std::vector<Ref<SceneObject>> m_friendPivots;
    Templates m_friendPrefabsEasy;
    Templates m_friendPrefabsMid;
    Templates m_friendPrefabsHard;
    Templates m_friendPrefabsExpert;

    Ref<PlayerCamera> playerCamera;
    Ref<TicTacToeController> m_ticTacToeController;
    Ref<BattleRoyaleController> m_battleRoyaleController;

    // Within one frame a projectile is set off once, and a character stunned once.
    std::vector<Ref<Projectile>> alreadyExploded;
    std::vector<Ref<Player>> alreadyDamaged;

    GameResult m_gameResult = GameResult::WIN;
    bool m_timeUp = false;
    // For the average frame rate; in real time.
    int m_frameCounter = 0;
    float m_startGameTime = 0;
    float m_pauseTime = 0;
};

}  // namespace smudgery
