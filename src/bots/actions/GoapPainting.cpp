/*
 * States the needs of painting twice: as preconditions that the planner weighs, and in CanPaint,
 * which reads the game mode and the character as they are now.
 */
#include "bots/actions/GoapPainting.h"

#include "arena/GrassBrushes.h"
#include "bots/GoapAgent.h"
#include "bots/actions/GoapUtils.h"
#include "characters/Player.h"
#include "match/GameManager.h"

namespace smudgery {

GoapPainting::GoapPainting() {
    m_preconditions.SetValue(GoapConstants::INFECTED, false);
    m_keepRange = false;
}

void GoapPainting::OnFirstFrame() {
    if (!GameManager::instance->GameModePaints()) m_preconditions.SetValue(GoapConstants::ITEM_BUCKET, true);
}

bool GoapPainting::CanPaint() const {
    return (GameManager::instance->GameModePaints() || m_player->BucketEquipped()) && !GoapUtils::IsInfected(*m_player);
}

const std::vector<Vec2i>& GoapPainting::TilesToIgnore() {
    // This assignment replaces the old list, so it has to come before the blackboard's additions.
    m_tilesToIgnore = m_player->grassPainter()->lastAffectedTiles();
    EnemyBlackboard::FillToAvoidTargets(m_tilesToIgnore, Team(), m_inputController->m_enemyBlackboard);
    return m_tilesToIgnore;
}

}  // namespace smudgery
