/*
 * Turns a UseTarget into planner facts and a concrete target for the actions that use something.
 * OnFirstFrame sets the facts, IsPossibleFrom decides whether there is a reason to act, and
 * SearchTarget fills m_target, plus m_treeIndex for the tree kinds or m_targetPlayer for the
 * player kinds. IsTargetStillWanted later reads those same fields to see whether the choice holds.
 * Much of the branching goes by group (Fells, Fills, Guards), so a new kind has to join the right
 * group or be handled by name.
 */
#include "bots/actions/GoapUse.h"

#include "arena/GrassManager.h"
#include "arena/trees/Tree.h"
#include "bots/actions/GoapUtils.h"
#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "match/EntityManager.h"
#include "match/GameManager.h"
#include "match/modes/TicTacToeController.h"

namespace smudgery {

using namespace GoapConstants;
using namespace TeamCompareFunctions;
using enum UseTarget;
using GoapUtils::kAnyDistance;

namespace {

bool Fells(UseTarget kind) { return kind == TREE || kind == ENEMY_TIC_TAC_TOW_WIN_TREE; }
bool Fills(UseTarget kind) { return kind == TREE_TO_PAINT || kind == TIC_TAC_TOW_WINNING_TREE; }
bool GuardsFriend(UseTarget kind) { return kind == PLAYER_AROUND_FRIEND || kind == PLAYER_AROUND_FRIEND_BUCKET; }
bool Guards(UseTarget kind) { return GuardsFriend(kind) || kind == PLAYER_AROUND_TREE; }

std::vector<Ref<Tree>> ThreateningTrees(int team) {
    std::vector<Ref<Tree>> trees;
    if (const auto board = GameManager::instance->ticTacToeController()) board->GetCanditateEnemyTrees(team, trees);
    return trees;
}

}  // namespace

void GoapUse::Describe(Schema<GoapUse>& schema) {
    schema.Base<GoapAction>().Field("m_maxProtectionDistance", &GoapUse::m_maxProtectionDistance);
}

bool GoapUse::Paints() const { return GameManager::instance->GameModePaints(); }

// Kind() and Paints() are virtual, and a base constructor would not reach the derived versions, so
// the facts are set here and not on construction.
void GoapUse::OnFirstFrame() {
    const UseTarget kind = Kind();
    if (kind == PLAYER || Guards(kind)) m_effects.SetValue(PLAYER_STUNNED, true);
    if (GuardsFriend(kind)) m_effects.SetValue(PLAYER_PROTECTED, true);

    if (kind == NONE) {
        // With no range to reach, IsReadyToUse is true at once and IsTargetStillWanted does not
        // ask for a target.
        m_needsInRange = false;
        // If Paints() is false the fact is set to false, so this action cannot serve GoalPaint,
        // which wants it true.
        m_effects.SetValue(TILE_PAINTED, Paints());
    } else if (kind == PLAYER_AROUND_TREE) {
        m_preconditions.SetValue(TREE_FROM_TEAM, true);
        m_effects.SetValue(TREE_PROTECTED, true);
    } else if (kind == ENEMY_WITH_BUCKET) {
        m_effects.SetValue(ITEM_BUCKET_EXISTS, true);
    } else if (Fells(kind)) {
        m_preconditions.SetValue(TREE_TO_DESTROY, true);
        m_effects.SetValue(TREE_DESTROYED, true);
    } else if (Fills(kind)) {
        m_preconditions.SetValue(TREE_TO_FILL, true);
        m_effects.SetValue(TREE_AREA_FILLED, Paints());
    }
}

bool GoapUse::IsPossibleFrom(const Vec3& center) {
    switch (Kind()) {
        case PLAYER_AROUND_FRIEND:
        case PLAYER_AROUND_TREE: return IsThreatened(SearchWard(center));
        case PLAYER_AROUND_FRIEND_BUCKET: return IsACarrierThreatened();
        case ENEMY_WITH_BUCKET: return static_cast<bool>(SearchPlayer(center));
        case ENEMY_TIC_TAC_TOW_WIN_TREE: return GoapUtils::CanLoseTicTacToe(Team());
        case TIC_TAC_TOW_WINNING_TREE: return GoapUtils::CanWinTicTacToe(Team());
        default: return true;
    }
}

bool GoapUse::IsThreatened(Ref<SceneObject> ward) const {
    // With the default of 10, an enemy 8 away is a threat and one 12 away is not. No ward means no
    // threat.
    return ward && EnemyNearest(ward->Position(), m_maxProtectionDistance);
}

bool GoapUse::IsACarrierThreatened() const {
    return std::ranges::any_of(EntityManager::instance->players, [this](const Ref<Player>& player) {
        return player->TeamId() == Team() && player->BucketEquipped() && IsThreatened(player->Object());
    });
}

void GoapUse::SearchTarget(const Vec3& center) {
    if (Fells(Kind()) || Fills(Kind())) {
        // The index is kept because IsTargetStillWanted checks the owner of this same area later.
        // Felling targets the tree, filling a tile of its area.
        m_treeIndex = SearchTreeIndex(center);
        if (m_treeIndex < 0) return;
        if (Fells(Kind())) return TargetTree(m_treeIndex);
        TargetTileInArea(center);
    } else if (const Ref<Player> enemy = SearchPlayer(center)) {
        m_targetPlayer = enemy;
        m_target = enemy->Object();
    }
}

Ref<SceneObject> GoapUse::SearchWard(const Vec3& center) const {
    if (Kind() == PLAYER_AROUND_TREE) {
        const GrassManager& grid = *GrassManager::instance;
        const int index = grid.SearchClosestTree(center, Team(), SameTeam);
        return index < 0 ? nullptr : &grid.m_treeAreas[index].m_tree->Object();
    }
    // Whatever is left counts as PLAYER_AROUND_FRIEND_BUCKET, so this may be called for guard
    // kinds only, as both callers do.
    const Ref<Player> mate = Kind() == PLAYER_AROUND_FRIEND
                                 ? EntityManager::instance->SearchClosestFriend(*m_player, center, Team(), kAnyDistance)
                                 : GoapUtils::SearchClosestCarrier(center, Team(), SameTeam);
    return mate ? &mate->Object() : nullptr;
}

Ref<Player> GoapUse::SearchPlayer(const Vec3& center) const {
    if (Kind() == ENEMY_WITH_BUCKET) return GoapUtils::SearchClosestCarrier(center, Team(), NotMyTeam);
    if (!Guards(Kind())) return EnemyNearest(center, kAnyDistance);
    const Ref<SceneObject> ward = SearchWard(center);
    // Around a carrier, an enemy beyond the protection distance gives no target; around the other
    // wards the nearest enemy is taken however far off.
    const float limit = Kind() == PLAYER_AROUND_FRIEND_BUCKET ? m_maxProtectionDistance : kAnyDistance;
    return ward ? EnemyNearest(ward->Position(), limit) : nullptr;
}

int GoapUse::SearchTreeIndex(const Vec3& center) const {
    const GrassManager& grid = *GrassManager::instance;
    if (Kind() == TREE) return grid.SearchClosestTree(center, Team(), EnemyTeam);
    if (Kind() == TREE_TO_PAINT) return grid.SearchClosestTree(center, Team(), NoTeam);
    // Only the two tic-tac-toe kinds get this far. Without a board their candidate lists are
    // empty, which ends in -1.
    const Vec3 from = BoardSearchOrigin(center);
    const Ref<Tree> tree = Fells(Kind()) ? GoapUtils::SearchClosesTree(from, ThreateningTrees(Team()))
                                         : GoapUtils::SearchClosestWinningTree(from, Team());
    return tree ? grid.GetTreeIndex(*tree) : -1;
}

Ref<Player> GoapUse::EnemyNearest(const Vec3& position, float maxDistance) const {
    return EntityManager::instance->SearchClosestEnemyPlayer(position, Team(), maxDistance);
}

void GoapUse::TargetTileInArea(const Vec3& center) {
    const GrassManager& grid = *GrassManager::instance;
    Vec2i tile;
    if (grid.SearchClosesTreeTileToPaint(m_treeIndex, grid.WorldToArrayPos(center), Team(), NotMyTeam, tile, {},
                                         false)) {
        TargetTile(tile, "Goap Use Item Target");
    }
}

bool GoapUse::IsTargetStillWanted() const {
    if (m_needsInRange && !m_target) return false;
    // A change of owner makes the target pointless even though m_target still exists, for instance
    // when someone else has taken the free area first.
    if (Fells(Kind())) return IsTreeOwned(m_treeIndex, EnemyTeam);
    if (Fills(Kind())) return IsTreeOwned(m_treeIndex, NoTeam);
    // A carrier who has lost the bucket is dropped, whereas the other player kinds keep their
    // target.
    return Kind() != ENEMY_WITH_BUCKET || (m_targetPlayer && m_targetPlayer->BucketEquipped());
}

void GoapUse::AimAlongTarget() const { Aim(m_target ? Normalized(FlatWayTo(m_target->Position())) : Vec3(0)); }

}  // namespace smudgery
