/*
 * Answers questions about the current match from global state: the player list, the tic-tac-toe
 * board, the virus system and the bucket counters. A missing board or virus system is an ordinary
 * case and reads as "no" or as nothing found. The searches end in Nearest, which chooses among the
 * candidates and gives null for an empty list.
 */
#include "bots/actions/GoapUtils.h"

#include "arena/trees/Tree.h"
#include "characters/Player.h"
#include "characters/hazards/VirusSystem.h"
#include "characters/projectiles/ProjectileBucket.h"
#include "match/EntityManager.h"
#include "match/GameManager.h"
#include "match/modes/TicTacToeController.h"
#include "match/pickups/ItemBucket.h"

namespace smudgery {
namespace {

template <class T>
Ref<T> Nearest(const Vec3& position, const std::vector<Ref<T>>& components) {
    // Squared distances put the candidates in the same order without a root: 3 and 4 away compare
    // as 9 and 16.
    const auto nearest = std::ranges::min_element(
        components, {}, [&](const Ref<T>& component) { return SqrLength(component->Object().Position() - position); });
    return nearest == components.end() ? nullptr : *nearest;
}

}  // namespace

Ref<Tree> GoapUtils::SearchClosesTree(const Vec3& position, const std::vector<Ref<Tree>>& trees) {
    return Nearest(position, trees);
}

Ref<Tree> GoapUtils::SearchClosestWinningTree(const Vec3& position, int team) {
    std::vector<Ref<Tree>> trees;
    if (const auto board = GameManager::instance->ticTacToeController()) board->GetPossibleWins(team, trees, 1);
    return SearchClosesTree(position, trees);
}

bool GoapUtils::CanWinTicTacToe(int team) {
    const Ref<TicTacToeController> board = GameManager::instance->ticTacToeController();
    return board && board->IsThereAPossibleWin(team);
}

bool GoapUtils::CanLoseTicTacToe(int team) {
    const Ref<TicTacToeController> board = GameManager::instance->ticTacToeController();
    return board && board->IsThereACandidateEnemtyTree(team);
}

Ref<Player> GoapUtils::SearchClosestCarrier(const Vec3& position, int team, TeamCompare compare, const Player* except) {
    std::vector<Ref<Player>> carriers;
    for (const Ref<Player>& player : EntityManager::instance->players) {
        // A null except leaves nobody out. The player's team is the first argument of the
        // comparison, the asked team the second.
        if (player != except && player->BucketEquipped() && compare(player->TeamId(), team)) carriers.push_back(player);
    }
    return Nearest(position, carriers);
}

// One counter above zero is enough: none lying and one in flight gives true.
bool GoapUtils::IsThereALooseBucket() { return ItemBucket::s_itemsOnScene > 0 || ProjectileBucket::s_itemsOnScene > 0; }

bool GoapUtils::IsInfected(const Player& player) {
    return VirusSystem::Instance && VirusSystem::Instance->IsPlayerInfected(player);
}

}  // namespace smudgery
