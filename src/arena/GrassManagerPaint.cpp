// GrassManager: painting, erasing, protecting and counting tiles.

#include <numeric>

#include "arena/GrassManager.h"
#include "characters/Player.h"
#include "characters/input/PlayerInputController.h"
#include "engine/render/Camera.h"
#include "frontend/hud/GameUI.h"
#include "frontend/hud/GrassUI.h"
#include "match/EntityManager.h"
#include "match/GameManager.h"

namespace smudgery {
namespace {

/// Calls `visit` for each tile at most `reach` columns and rows from the centre, row by row.
template <class Visit>
void ForSquare(Vec2i center, int reach, const Visit& visit) {
    // A negative reach visits nothing, so a size of 0 passed on as `size - 1` paints, erases and
    // protects no tile. A size of 3 gives a reach of 2, which is 5 by 5, or 25 tiles.
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) visit(center + Vec2i(dx, dy));
    }
}

}  // namespace

// Mud, empty and locked area tiles are refused here, and so is anything outside the grid, which
// keeps IndexOf within the arrays.
bool GrassManager::PlantPatch(Vec2i tile, int teamId, int playerId) {
    if (!IsGrassTile(tile.x, tile.y) || IsTeamOut(teamId)) return false;
    const int index = IndexOf(tile);
    // Worked out before the team is written, since afterwards the tile could no longer be told
    // from one the team already had. A protected tile keeps its team but still becomes fully grown
    // below.
    const bool won = m_grassTeamId[index] != teamId && m_grassProtection[index] <= 0;
    if (won) m_grassTeamId[index] = teamId;
    m_grassGrowth[index] = 1;
    // This tile may be the last one an area lacked, so the areas are checked after the paint is in
    // the array. That can lock the tile before this returns, but the result was settled above.
    CheckTreeAreas(playerId);
    return won;
}

void GrassManager::PlantPatch(Vec2i tile, int teamId, int size, int playerId) {
    ForSquare(tile, size - 1, [&](Vec2i each) { PlantPatch(each, teamId, playerId); });
}

void GrassManager::PlantPatch(const Vec3& position, int teamId, int size, int playerId) {
    PlantPatch(WorldToArrayPos(position), teamId, size, playerId);
}

// One is added because PlantPatch counts the centre in its size: a size of 2 here becomes 3 there,
// and so reaches 2 tiles to each side.
void GrassManager::GrassExplosion(const Vec3& position, int size, int teamId, int playerId) {
    PlantPatch(position, teamId, size + 1, playerId);
}

int GrassManager::GrassExplosionCircle(const Vec3& position, float radius, int teamId, int playerId,
                                       bool /*removeProtection*/, bool chargeSkill) {
    // With a radius of 2, the offset (2, 0) passes as 4 <= 4 and (2, 1) fails as 5 > 4, which
    // leaves 13 tiles of the 25 in the square.
    const Vec2i center = WorldToArrayPos(position);
    const Ref<Player> charged =
        chargeSkill && playerId >= 0 ? EntityManager::instance->GetPlayerById(playerId) : nullptr;
    int won = 0;
    // The offsets are fractions when the radius is one; only the choice of the tile cuts them off.
    for (float dy = -radius; dy <= radius; ++dy) {
        for (float dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy > radius * radius) continue;
            const Vec2i tile = center + Vec2i(dx, dy);
            if (IsProtectedTile(tile.x, tile.y)) {
                m_grassProtection[IndexOf(tile)] = 0;
            } else if (PlantPatch(tile, teamId, playerId)) {
                // A tile reached a second time isn't counted again, because PlantPatch then finds
                // it already the team's.
                ++won;
                if (charged && charged->m_teamId == teamId) ChargeSkill(*charged, tile);
            }
        }
    }
    return won;
}

// Without `force`, mud and locked area tiles stay as they are, so a standing tree's ground can't
// be erased from under it. Protection doesn't hold an erasure back: it is cleared along with the
// paint.
void GrassManager::RemovePatch(Vec2i tile, int teamId, bool force) {
    if (!Contains(tile)) return;
    const int index = IndexOf(tile);
    if (!force && (!IsGrassTile(tile.x, tile.y) || m_grassTeamId[index] == teamId)) return;
    m_grassTeamId[index] = kNoTeam;
    m_grassGrowth[index] = 0;
    m_grassProtection[index] = 0;
    // Unlocking makes IsGrassTile true again, without which the area could not be painted and
    // conquered anew.
    if (IsTreeLockedAreaTile(tile.x, tile.y)) m_validTiles.Set(tile.y, tile.x, TILE_STATE::TREE_AREA);
}

void GrassManager::RemovePatch(Vec2i tile, int teamId, int size) {
    ForSquare(tile, size - 1, [&](Vec2i each) { RemovePatch(each, teamId, false); });
}

void GrassManager::RemovePatch(const Vec3& position, int teamId, int size) {
    RemovePatch(WorldToArrayPos(position), teamId, size);
}

void GrassManager::ProtectPatch(Vec2i tile, int teamId, float duration) {
    if (!Contains(tile) || GetTeamIdOnPatch(tile) != teamId) return;
    float& protection = m_grassProtection[IndexOf(tile)];
    // The larger value stays, so a weaker call can't cut down an earlier one: 5 followed by 3
    // remains 5.
    protection = std::max(protection, duration);
}

void GrassManager::ProtectPatch(Vec2i tile, int teamId, int size, float duration) {
    const int reach = size - 1;
    ForSquare(tile, reach, [&](Vec2i each) {
        const Vec2i offset = each - tile;
        // Trims the square to a disc. With a reach of 2, the corner (2, 2) gives 8 > 4 and is left
        // out, while (2, 0) gives 4 and is kept.
        if (offset.x * offset.x + offset.y * offset.y <= reach * reach) ProtectPatch(each, teamId, duration);
    });
}

void GrassManager::ProtectPatch(const Vec3& position, int teamId, int size, float duration) {
    ProtectPatch(WorldToArrayPos(position), teamId, size, duration);
}

void GrassManager::RemovePatchProtection(Vec2i tile, int teamId) {
    // Unpainted tiles count as not the team's and are cleared too. The Contains test must come
    // first: a tile outside also reports no team, and would otherwise index past the arrays.
    if (Contains(tile) && GetTeamIdOnPatch(tile) != teamId) m_grassProtection[IndexOf(tile)] = 0;
}

void GrassManager::RemovePatchProtection(Vec2i tile, int teamId, int size) {
    ForSquare(tile, size - 1, [&](Vec2i each) { RemovePatchProtection(each, teamId); });
}

void GrassManager::RemovePatchProtection(const Vec3& position, int teamId, int size) {
    RemovePatchProtection(WorldToArrayPos(position), teamId, size);
}

void GrassManager::UpdateScores() const {
    GameManager& match = *GameManager::instance;
    // Counting starts from zero, so calling this repeatedly doesn't add up. The total covers
    // painted tiles alone: 30 and 20 tiles give 50, however large the grid is.
    std::ranges::fill(match.m_scores, 0.0f);
    for (const int team : m_grassTeamId) {
        if (team >= 0) ++match.m_scores.at(team);
    }
    match.m_totalScore = std::accumulate(match.m_scores.begin(), match.m_scores.end(), 0.0f);
}

void GrassManager::ChargeSkill(Player& player, Vec2i tile) const {
    if (player.HasFullyChargedSkill()) return;
    // Counted for bots as well; what follows is just the icon that flies to a human player's skill
    // button. Once the skill is full, tiles are neither counted nor shown.
    ++player.m_paintedTiles;

    const auto human = m_tileChargingFeedback ? player.inputController.As<PlayerInputController>() : nullptr;
    if (!human) return;
    SceneObject& icon = m_tileChargingFeedbackObject->Instantiate(GameUI::instance->m_ingame);
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(ArrayPosToWorld(tile));
    icon.SetPosition({onScreen.x, onScreen.y, 0});
    icon.Get<GrassUI>()->StartAnimation(human->m_skillButtonPosition);
}

Color GrassManager::GetGrassColor(int teamId) const {
    // A tile without a team has a negative id and so comes out black, as does a team beyond the
    // list.
    return teamId >= 0 && teamId < std::ssize(m_teamGrassColor) ? m_teamGrassColor[teamId] : kBlack;
}

// Overwrites the team of every entry, whatever its tile state or protection. Growth and area
// owners are left alone, and no tree is created here.
void GrassManager::CheatWin(int teamId) { std::ranges::fill(m_grassTeamId, teamId); }

}  // namespace smudgery
