// GrassManager: what bots, skills and decoration ask about paint and totems.

#include "arena/GrassManager.h"
#include "arena/trees/Tree.h"
#include "arena/trees/TreeSkillDefense.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "foundation/FindLeast.h"
#include "foundation/Shuffle.h"

namespace smudgery {
namespace {

// Left squared, since the searches below just compare distances and need no root.
float SqrDistance(Vec2i a, Vec2i b) { return glm::dot(Vec2(a - b), Vec2(a - b)); }

bool IsAmong(std::span<const Vec2i> tiles, Vec2i tile) { return std::ranges::find(tiles, tile) != tiles.end(); }

// Gives the first match, or -1, the "none" value that the index queries promise.
template <class Matches>
int IndexOfArea(const std::vector<TreeArea>& areas, const Matches& matches) {
    const auto area = std::ranges::find_if(areas, matches);
    return area == areas.end() ? -1 : static_cast<int>(area - areas.begin());
}

}  // namespace

// Goes through the 3 by 3 block around the tile from a random starting row and column, wrapping
// round. With a column shift of 2 the columns come as x + 1, x - 1, x. Whatever the shifts, all
// nine tiles are reached, so a painted neighbour is found if there is one.
Vec2i GrassManager::GetNewButterFlyTarget(int y, int x, RandomStream& random) const {
    const int rowShift = random.Range(0, 3);
    const int columnShift = random.Range(0, 3);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vec2i tile(x + (j + columnShift) % 3 - 1, y + (i + rowShift) % 3 - 1);
            // Locked areas are named separately because IsGrassTile leaves them out, though they
            // are painted ground.
            const bool isGround = IsGrassTile(tile.x, tile.y) || IsTreeLockedAreaTile(tile.x, tile.y);
            if (tile != Vec2i(x, y) && isGround && GetTeamIdOnPatch(tile) >= 0) return tile;
        }
    }
    return {x, y};
}

int GrassManager::GetTreeIndex(const Tree& tree) const {
    return IndexOfArea(m_treeAreas, [&](const TreeArea& area) { return area.m_tree == &tree; });
}

int GrassManager::GetTreeIndex(const Collider& collider) const {
    // Matches a collider anywhere within the tree's object. Every area looked at must have its
    // tree set, as it is dereferenced without a test.
    return IndexOfArea(m_treeAreas,
                       [&](const TreeArea& area) { return collider.Object().IsWithin(area.m_tree->Object()); });
}

bool GrassManager::PositionBelongsToTree(Vec2i tile, int treeIndex) const {
    return IsAmong(m_treeAreas.at(treeIndex).m_list, tile);
}

bool GrassManager::IsTreeShieldEnabled(int treeIndex) const {
    return m_treeAreas.at(treeIndex).m_tree->EnabledShield();
}

bool GrassManager::ThereIsATree() const { return IsThereATreeToDestroy(kNoTeam); }

int GrassManager::GetCompletedAreasByTeam(int teamId) const {
    return static_cast<int>(std::ranges::count(m_completedAreas, teamId));
}

// A free area is stored with kNoTeam as its owner, so counting that "team" counts the areas still
// to be conquered.
bool GrassManager::IsThereATreeToFill() const { return GetCompletedAreasByTeam(kNoTeam) > 0; }

bool GrassManager::IsThereATreeToDestroy(int teamId) const {
    return std::ranges::any_of(m_completedAreas,
                               [&](int owner) { return TeamCompareFunctions::EnemyTeam(owner, teamId); });
}

// The comparison receives the owner first and the asking team second. Free areas are passed to it
// as well, with kNoTeam as owner, so `compare` decides whether they qualify.
int GrassManager::SearchClosestTree(const Vec3& center, int teamId, TeamCompare compare) const {
    const auto passes = [&](int index) { return compare(m_completedAreas[index], teamId); };
    const auto sqrDistance = [&](int index) {
        return SqrLength(m_treeAreas[index].m_tree->Object().Position() - center);
    };
    return FindLeast(std::views::iota(0, static_cast<int>(m_completedAreas.size())), passes, sqrDistance).value_or(-1);
}

bool GrassManager::IsThereDefenderTreeInRange(int teamId, const Vec3& position) const {
    for (int index = 0; index < std::ssize(m_completedAreas); ++index) {
        if (m_completedAreas[index] != teamId) continue;
        const Tree& tree = *m_treeAreas[index].m_tree;
        const auto shield = tree.m_skill.As<TreeSkillDefense>();
        // The cast gives null for a tree with another kind of skill, so the pointer is tested
        // before it is used. A tree exactly at the edge of its range still counts.
        if (shield && shield->isRunning() && Distance(tree.Object().Position(), position) <= shield->m_rangeArea) {
            return true;
        }
    }
    return false;
}

// Says whether a suitable tile exists anywhere, without measuring distance or looking at
// protection. It stops at the first hit, but goes through the whole grid when there is none.
bool GrassManager::CheckClosestTileToPaint(int teamId, TeamCompare compare) const {
    for (int y = 0; y < m_mapSizeY; ++y) {
        for (int x = 0; x < m_mapSizeX; ++x) {
            if (IsGrassTile(x, y) && compare(GetTeamIdOnPatch(Vec2i(x, y)), teamId)) return true;
        }
    }
    return false;
}

// A breadth-first walk in four directions, so the first tile that qualifies is the fewest steps
// away. Mud and locked tiles are walked across though they can't be the result. The start is
// tested first and may itself be the answer. The queue and marks are members, so two searches on
// one manager must not overlap.
bool GrassManager::SearchClosestTileToPaint(Vec2i start, int teamId, TeamCompare compare, Vec2i& found,
                                            std::span<const Vec2i> ignored, bool checkFullyGrown) {
    found = {};
    start = ClampTilePos(start);
    // After clamping, this fails when there is no grid yet, and the marks below have nothing to
    // index.
    if (!Contains(start)) return false;

    std::ranges::fill(m_alreadyChecked, false);
    m_alreadyChecked[IndexOf(start)] = true;
    m_tmpQueue.assign(1, start);
    // The queue grows while it is read and nothing is taken out, so the loop goes by index and
    // asks for the size again each time.
    for (size_t next = 0; next < m_tmpQueue.size(); ++next) {
        // A copy, not a reference: EnqueueNeighbours appends to the same vector, which may move
        // its storage.
        const Vec2i tile = m_tmpQueue[next];
        if (IsGrassTile(tile.x, tile.y) && !IsProtectedTile(tile.x, tile.y) &&
            (!checkFullyGrown || IsFullyGrown(tile.x, tile.y)) && compare(GetTeamIdOnPatch(tile), teamId) &&
            !IsAmong(ignored, tile)) {
            found = tile;
            return true;
        }
        EnqueueNeighbours(tile);
    }
    return false;
}

void GrassManager::EnqueueNeighbours(Vec2i tile) {
    const size_t first = m_tmpQueue.size();
    for (const Vec2i& step : {Vec2i(0, -1), Vec2i(0, 1), Vec2i(-1, 0), Vec2i(1, 0)}) {
        const Vec2i neighbour = tile + step;
        // StateOf also gives EMPTY outside the grid, so this both blocks the walk and keeps
        // IndexOf in bounds.
        if (StateOf(neighbour) == TILE_STATE::EMPTY) continue;
        // Marked when queued rather than when visited; otherwise a tile reached from two sides
        // would be queued twice.
        if (!std::exchange(m_alreadyChecked[IndexOf(neighbour)], true)) m_tmpQueue.push_back(neighbour);
    }
    // Taken after the last push, since growth would leave the span dangling. It covers just the
    // new tiles: shuffling older ones too would mix distances and break the nearest-first order.
    std::span<Vec2i> moves = std::span(m_tmpQueue).subspan(first);
    ShufflerExtension::Shuffle(moves);
}

// Measures in a straight line from `start`, not by walking. In a conquered area all tiles are
// locked, IsGrassTile rejects them, and the search finds nothing.
bool GrassManager::SearchClosesTreeTileToPaint(int treeIndex, Vec2i start, int teamId, TeamCompare compare,
                                               Vec2i& found, std::span<const Vec2i> ignored,
                                               bool checkProtection) const {
    const auto qualifies = [&](Vec2i tile) {
        return IsGrassTile(tile.x, tile.y) && !(checkProtection && IsProtectedTile(tile.x, tile.y)) &&
               !IsAmong(ignored, tile) && compare(GetTeamIdOnPatch(tile), teamId);
    };
    const auto nearest =
        FindLeast(m_treeAreas.at(treeIndex).m_list, qualifies, [&](Vec2i tile) { return SqrDistance(tile, start); });
    found = nearest.value_or(Vec2i());
    return nearest.has_value();
}

bool GrassManager::SearchFarthestTreeTileToPaint(int treeIndex, Vec2i start, int teamId, Vec2i& found) const {
    const auto qualifies = [&](Vec2i tile) {
        return tile != start && IsGrassTile(tile.x, tile.y) && GetTeamIdOnPatch(tile) != teamId;
    };
    // Negating the distance turns the search for the least into one for the farthest: tiles 1 and
    // 3 away score -1 and -9, and -9 wins.
    const auto farthest =
        FindLeast(m_treeAreas.at(treeIndex).m_list, qualifies, [&](Vec2i tile) { return -SqrDistance(tile, start); });
    found = farthest.value_or(Vec2i());
    return farthest.has_value();
}

void GrassManager::GetTreeSkillAttackTargetPositions(std::vector<Vec3>* priority, std::vector<Vec3>* ordinary,
                                                     float range, const Tree& tree) const {
    const Vec3 origin = tree.Object().Position();
    for (int index = 0; index < std::ssize(m_grassTeamId); ++index) {
        const Vec2i tile = TileAt(index);
        const Vec3 center = ArrayPosToWorld(tile);
        if (!m_validTileTest[index] || SqrLength(center - origin) > range * range) continue;
        // Unpainted tiles count as lacking too. Own tiles must also be paintable, which leaves out
        // those of locked areas. A null list is skipped, and neither list is cleared first.
        if (m_grassTeamId[index] != tree.TeamId()) {
            if (priority) priority->push_back(center);
        } else if (ordinary && IsGrassTile(tile.x, tile.y)) {
            ordinary->push_back(center);
        }
    }
}

}  // namespace smudgery
