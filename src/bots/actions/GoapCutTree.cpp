/*
 * Walks to the closest tree of an enemy team and taps the item on each update in range. Nothing
 * here sets m_done to true, so the run lasts until IsValid fails, when the axe is gone or the tree
 * is no longer an enemy's.
 */
#include "bots/actions/GoapCutTree.h"

#include "arena/GrassManager.h"
#include "characters/Player.h"
#include "characters/skills/SkillAxe.h"
#include "engine/assets/Schema.h"

namespace smudgery {

using namespace GoapConstants;

static const Registration<GoapCutTree> registration;

void GoapCutTree::Describe(Schema<GoapCutTree>& schema) { schema.Base<GoapAction>(); }

GoapCutTree::GoapCutTree() {
    m_preconditions.SetValue(ITEM_AXE, true);
    m_preconditions.SetValue(TREE_TO_DESTROY, true);
    // The plan counts the axe as spent, so a later action can't rely on it.
    m_effects.SetValue(ITEM_AXE, false);
    m_effects.SetValue(TREE_CUT, true);
    m_effects.SetValue(TREE_DESTROYED, true);
}

void GoapCutTree::SearchTarget(const Vec3& center) {
    m_treeIndex = GrassManager::instance->SearchClosestTree(center, Team(), TeamCompareFunctions::EnemyTeam);
    m_target = nullptr;
    if (m_treeIndex >= 0) TargetTree(m_treeIndex);
}

void GoapCutTree::UpdateAction() {
    GoapAction::UpdateAction();
    if (m_isInRange) UseItem();
}

bool GoapCutTree::IsValid() const {
    return m_player->item().As<SkillAxe>() && IsTreeOwned(m_treeIndex, TeamCompareFunctions::EnemyTeam);
}

}  // namespace smudgery
