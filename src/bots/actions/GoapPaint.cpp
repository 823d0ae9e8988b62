/*
 * Sends the bot to one tile whose owner fits m_targetType, and is done once it has been in range.
 * SearchTile serves both the planner's check and the choice of target, so the two apply the same
 * rules. The types that stay in a tree area look only in the closest free one.
 */
#include "bots/actions/GoapPaint.h"

#include "arena/GrassManager.h"
#include "engine/assets/Schema.h"

namespace smudgery {

using namespace GoapConstants;
using enum GoapPaint::TileTarget;

static const Registration<GoapPaint> registration;

void GoapPaint::Describe(Schema<GoapPaint>& schema) {
    schema.Base<GoapAction>().Field("m_targetType", &GoapPaint::m_targetType);
}

void GoapPaint::OnFirstFrame() {
    GoapPainting::OnFirstFrame();
    // Set here rather than in a constructor, because the effects depend on m_targetType, which the
    // schema can fill only after construction.
    m_effects.SetValue(TILE_PAINTED, true);
    if (!StaysInTreeArea()) return;
    m_preconditions.SetValue(TREE_TO_FILL, true);
    m_effects.SetValue(TREE_AREA_FILLED, true);
}

bool GoapPaint::StaysInTreeArea() const { return m_targetType == TREE_TILE || m_targetType == OPPONENT_TREE_TILE; }

TeamCompare GoapPaint::WantedOwner() const {
    const bool wantsEmpty = m_targetType == EMPTY_TILE || m_targetType == TREE_TILE;
    return wantsEmpty ? TeamCompareFunctions::NoTeam : TeamCompareFunctions::EnemyTeam;
}

bool GoapPaint::IsPossibleFrom(const Vec3& center) {
    if (!StaysInTreeArea() && !GrassManager::instance->CheckClosestTileToPaint(Team(), WantedOwner())) return false;
    // Ignored tiles don't count. Without a target it would cost no walk, win every search and fail at once each time.
    Vec2i tile;
    // The local tile keeps a mere check from changing m_targetTile. For the tree area types
    // m_treeIndex does change.
    return SearchTile(center, tile);
}

void GoapPaint::SearchTarget(const Vec3& center) {
    m_target = nullptr;
    if (SearchTile(center, m_targetTile)) TargetTile(m_targetTile, "Goap Paint Target");
}

bool GoapPaint::SearchTile(const Vec3& center, Vec2i& tile) {
    GrassManager& grid = *GrassManager::instance;
    const Vec2i from = grid.WorldToArrayPos(center);
    if (!StaysInTreeArea())
        return grid.SearchClosestTileToPaint(from, Team(), WantedOwner(), tile, TilesToIgnore(), false);
    m_treeIndex = grid.SearchClosestTree(center, kNoTeam, TeamCompareFunctions::NoTeam);
    return m_treeIndex >= 0 &&
           grid.SearchClosesTreeTileToPaint(m_treeIndex, from, Team(), WantedOwner(), tile, TilesToIgnore(), true);
}

void GoapPaint::UpdateAction() {
    GoapAction::UpdateAction();
    m_done = m_wasInRange;
}

bool GoapPaint::IsValid() const {
    const GrassManager& grid = *GrassManager::instance;
    const Vec2i tile = m_targetTile;
    // m_targetTile is left over from an earlier search when m_target is null, so the target is
    // checked first. A tile that changes hands on the way ends the action once its owner no longer
    // fits.
    return CanPaint() && m_target && grid.IsGrassTile(tile.x, tile.y) && !grid.IsProtectedTile(tile.x, tile.y) &&
           WantedOwner()(grid.GetTeamIdOnPatch(tile), Team());
}

}  // namespace smudgery
