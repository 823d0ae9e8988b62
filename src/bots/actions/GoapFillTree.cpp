/*
 * Brings the bot to a free tree area, then has it paint tile after tile there. The base class does
 * the approach. Once the bot has been in range, each update keeps or chooses a tile, steers to it
 * with the base class's path, and tries the item and the skill. The search sets m_treeIndex, which
 * ties the tiles, the throw and the validity check to the same area.
 */
#include "bots/actions/GoapFillTree.h"

#include "arena/GrassManager.h"
#include "arena/trees/Tree.h"
#include "bots/GoapAgent.h"
#include "bots/actions/GoapUtils.h"
#include "characters/Player.h"
#include "characters/skills/Skill.h"
#include "engine/assets/Schema.h"

namespace smudgery {

using namespace GoapConstants;

namespace {

const Registration<GoapFillTree> registration;

constexpr float kAreaRange = 5;

int AFifthLess(int cost) { return cost - cost / 5; }

}  // namespace

void GoapFillTree::Describe(Schema<GoapFillTree>& schema) {
    schema.Base<GoapAction>()
        .Field("m_targetType", &GoapFillTree::m_targetType)
        .Field("m_approachDistance", &GoapFillTree::m_approachDistance);
}

GoapFillTree::GoapFillTree() {
    m_preconditions.SetValue(TREE_TO_FILL, true);
    m_effects.SetValue(TREE_AREA_FILLED, true);
    m_rangeDistance = kAreaRange;
}

bool GoapFillTree::CheckPreconditions(const GoapWorld& world, bool checkProcedural) {
    // The check for a winning tree applies even when checkProcedural is false.
    return GoapAction::CheckPreconditions(world, checkProcedural) &&
           (m_targetType == TargetType::NONE || GoapUtils::CanWinTicTacToe(Team()));
}

int GoapFillTree::CalculateCost(const GoapWorld& world, const GoapWorld& expanded) const {
    int cost = GoapAction::CalculateCost(world, expanded);
    // The two discounts build on each other: 100 becomes 80 with a ready skill, then 64 with a
    // usable item. Integer division leaves a cost below 5 unchanged.
    if (world.GetValue(SKILL_READY, false)) cost = AFifthLess(cost);
    if (world.GetValue(ITEM, false) && world.GetValue(CAN_USE_ITEM, false)) cost = AFifthLess(cost);
    return cost;
}

void GoapFillTree::SearchTarget(const Vec3& center) {
    const GrassManager& grid = *GrassManager::instance;
    if (m_targetType == TargetType::NONE) {
        m_treeIndex = grid.SearchClosestTree(center, kNoTeam, TeamCompareFunctions::NoTeam);
    } else {
        const Ref<Tree> tree = GoapUtils::SearchClosestWinningTree(center, Team());
        m_treeIndex = tree ? grid.GetTreeIndex(*tree) : -1;
    }
    m_target = nullptr;
    // With no tree the index is -1 and IsValid fails, so the agent's check stops the action before
    // its first update.
    if (m_treeIndex >= 0) TargetTree(m_treeIndex);
}

void GoapFillTree::UpdateAction() {
    GoapAction::UpdateAction();
    if (!m_wasInRange) return;

    // A tile is chosen only when none is held, and the walk to it starts in the same update. Once
    // it is reached, painted or protected the flag drops, and the next update chooses another.
    m_hasTileToPaint = (m_hasTileToPaint || ChooseTile()) && WalkToTile();
    ThrowItemAcross();
    if (m_player->skill() && m_player->skill()->IsAvailable()) m_inputController->m_useSkill = true;
    m_done = GrassManager::instance->GetTreeTeamId(m_treeIndex) == Team();
}

Vec2i GoapFillTree::OwnTile() const { return GrassManager::instance->WorldToArrayPos(m_player->GetPosition()); }

bool GoapFillTree::ChooseTile() {
    const GrassManager& grid = *GrassManager::instance;
    if (!grid.SearchClosesTreeTileToPaint(m_treeIndex, OwnTile(), Team(), TeamCompareFunctions::NotMyTeam, m_targetTile,
                                          TilesToIgnore(), true)) {
        return false;
    }
    m_inputController->m_enemyBlackboard.m_targetTile = m_targetTile;
    return SearchPathToTarget(grid.ArrayPosToWorld(m_targetTile));
}

bool GoapFillTree::WalkToTile() {
    const GrassManager& grid = *GrassManager::instance;
    // UpdateMovement comes last because it writes input: the bot must not be steered to a tile
    // that its team already has or that is protected.
    return grid.GetTeamIdOnPatch(m_targetTile) != Team() && !grid.IsProtectedTile(m_targetTile.x, m_targetTile.y) &&
           !UpdateMovement(m_approachDistance);
}

void GoapFillTree::ThrowItemAcross() const {
    const GrassManager& grid = *GrassManager::instance;
    // AimThrowAt reads the held item's range, so the item has to be checked before it is called.
    if (!m_player->item() || !m_player->item()->IsAvailable() || !m_inputController->AllowUseItem()) return;
    Vec2i farthest;
    if (!grid.SearchFarthestTreeTileToPaint(m_treeIndex, OwnTile(), Team(), farthest)) return;
    m_inputController->m_aimTapEvent = true;
    AimThrowAt(grid.ArrayPosToWorld(farthest));
}

// The area has to stay free: the run ends as soon as a team owns it, whichever team that is.
bool GoapFillTree::IsValid() const { return CanPaint() && IsTreeOwned(m_treeIndex, TeamCompareFunctions::NoTeam); }

}  // namespace smudgery
