// GameManager: who plays, as which archetype, and from where.

#include <array>
#include <numeric>

#include "characters/Player.h"
#include "foundation/Shuffle.h"
#include "match/GameManager.h"
#include "profile/ProfileManager.h"

namespace smudgery {
namespace {

// Caps the bots however many pivots the level has: 12 pivots give 10 bots, 6 give 6.
constexpr size_t kMostBattleRoyaleBots = 10;

// A copy of where a character stood, so that places can be dealt out again while the characters
// are being moved.
struct PositionRotation {
    Vec3 position;
    Quat rotation;
};

}  // namespace

void GameManager::SetArchetypes() {
    const PlayerProfile& profile = ProfileManager::Profile();
    const std::string& name = m_isTutorialScene ? m_tutorialArchetype : profile.m_selectedCharacter;
    // A negative id is replaced by 0, so the first archetype is the fallback.
    const int archetype = std::max(GetPlayerStatsIdCasual(name), 0);
    m_player->SetArchetype(GetPlayerStats(archetype));
    if (m_isTutorialScene) return;

    const Difficulty::Level tier = profile.GetDifficulty(m_gamemode);
    if (m_gamemode == GameMode::BATTLE_ROYALE) {
        SpawnBattleRoyale(EnemyTemplates(tier));
    } else {
        SpawnTeams(tier, archetype);
    }

    // Must follow the spawning, whose shuffle may have turned the human: both directions are taken
    // from the new rotation, or it would still head the old way.
    m_player->SetDirection(m_player->Object().Rotation());
    m_player->SetWantedDirection(m_player->Object().Forward());
}

const GameManager::Templates& GameManager::EnemyTemplates(Difficulty::Level tier) const {
    // The order must match the values of Difficulty::Level, which index this array; a level past
    // the fourth makes at() throw.
    const std::array enemies{&m_enemyPrefabsEasy, &m_enemyPrefabsMid, &m_enemyPrefabsHard, &m_enemyPrefabsExpert};
    return *enemies.at(static_cast<size_t>(tier));
}

const GameManager::Templates& GameManager::FriendTemplates(Difficulty::Level tier) const {
    const std::array friends{&m_friendPrefabsEasy, &m_friendPrefabsMid, &m_friendPrefabsHard, &m_friendPrefabsExpert};
    return *friends.at(static_cast<size_t>(tier));
}

void GameManager::SpawnBattleRoyale(const Templates& enemies) {
    for (size_t i = 0; i < std::min(m_enemyPivots.size(), kMostBattleRoyaleBots); ++i) {
        const int archetype = Random::Range(0, static_cast<int>(enemies.size()));
        if (const Ref<Player> bot = SpawnBot(enemies, archetype, *m_enemyPivots[i])) m_enemies.push_back(bot);
    }
    // Numbered after the spawning, so a failed spawn leaves no gap: three bots in the list become
    // teams 1, 2 and 3, none of them the human's 0.
    for (int i = 0; i < std::ssize(m_enemies); ++i) m_enemies[i]->m_teamId = i + 1;
    ShufflePlaces(m_enemies);
}

void GameManager::SpawnTeams(Difficulty::Level tier, int humanArchetype) {
    // The pool holds no -1, so nothing is taken out and an enemy may have the human's archetype.
    for (const Ref<Player>& bot : SpawnTeam(EnemyTemplates(tier), m_enemyPivots, m_teamSize, -1))
        m_enemies.push_back(bot);
    // One seat is the human's: a team size of 3 spawns up to two friends, neither with the human's
    // archetype.
    for (const Ref<Player>& bot : SpawnTeam(FriendTemplates(tier), m_friendPivots, m_teamSize - 1, humanArchetype)) {
        bot->m_teamId = m_player->m_teamId;
        m_friends.push_back(bot);
    }
    ShufflePlaces(m_friends);
}

std::vector<Ref<Player>> GameManager::SpawnTeam(const Templates& templates, const std::vector<Ref<SceneObject>>& pivots,
                                                int count, int takenArchetype) const {
    // The pool is the archetypes still free: with 4 sets of stats and archetype 2 taken, it starts
    // as 0, 1, 3.
    std::vector<int> pool(m_playerStatsCasual.size());
    std::iota(pool.begin(), pool.end(), 0);
    std::erase(pool, takenArchetype);

    std::vector<Ref<Player>> team;
    for (int i = 0; i < count && i < std::ssize(pivots) && !pool.empty(); ++i) {
        const int archetype = Random::Pick(pool);
        const Ref<Player> bot = SpawnBot(templates, archetype, *pivots[i]);
        // A failed spawn uses up its pivot but leaves the archetype in the pool, so the team may
        // come out smaller than count.
        if (!bot) continue;
        team.push_back(bot);
        std::erase(pool, archetype);
    }
    return team;
}

Ref<Player> GameManager::SpawnBot(const Templates& templates, int archetype, SceneObject& pivot) const {
    // A list that failed to load is empty, and one cut short lacks some archetypes: the match goes on without those.
    if (archetype < 0 || archetype >= std::ssize(templates)) return nullptr;
    const Ref<SceneObject>& source = templates[static_cast<size_t>(archetype)];
    if (!source || !source->Get<Player>()) return nullptr;
    const Ref<Player> bot = source->Instantiate(pivot.Position(), pivot.Rotation(), pivot).Get<Player>();
    bot->SetArchetype(GetPlayerStats(archetype));
    return bot;
}

void GameManager::ShufflePlaces(std::vector<Ref<Player>> characters) const {
    // The list is a by-value copy, so adding the human doesn't put it among the caller's friends
    // or enemies.
    characters.push_back(m_player);
    std::vector<PositionRotation> places;
    for (const Ref<Player>& character : characters) {
        places.push_back({character->Object().Position(), character->Object().Rotation()});
    }
    ShufflerExtension::Shuffle(places);
    for (size_t i = 0; i < characters.size(); ++i) {
        characters[i]->Object().SetPosition(places[i].position);
        characters[i]->Object().SetRotation(places[i].rotation);
        // The human has had its first frame, and would come back from a fall on a place that is now another's.
        characters[i]->m_initialPosition = places[i].position;
    }
}

}  // namespace smudgery
