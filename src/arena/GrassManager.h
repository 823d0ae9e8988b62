#pragma once

#include <map>
#include <span>
#include <vector>

#include "arena/CellularAutomata.h"
#include "arena/MultidimensionalArray.h"
#include "arena/trees/TreeEvent.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "match/TeamCompareFunctions.h"

namespace smudgery {

class Player;

/// Tiles that a team conquers by painting all of them, and the totem that then grows.
struct TreeArea {
    static void Describe(Schema<TreeArea>& schema);

    std::vector<Vec2i> m_list;
    Ref<Tree> m_tree;
};

struct TreeSkillPrefab {
    static void Describe(Schema<TreeSkillPrefab>& schema);

    TREE_SKILL_TYPE m_skill = TREE_SKILL_TYPE::NONE;
    Ref<SceneObject> m_prefab;
};

struct TreeSkillProbability {
    static void Describe(Schema<TreeSkillProbability>& schema);

    TREE_SKILL_TYPE m_skill = TREE_SKILL_TYPE::NONE;
    float m_probability = 0;
};

struct TreeSkillCount {
    static void Describe(Schema<TreeSkillCount>& schema);

    TREE_SKILL_TYPE m_skill = TREE_SKILL_TYPE::NONE;
    int m_count = 0;
};

/// The level's ground: a grid of tiles with their paint, and the tree areas on it. Grid x is world x, grid y world z.
/// Any tile may be asked for or painted: outside the grid it has no team and nothing can paint it.
class GrassManager : public Component, public IBroadcastListener {
public:
    static void Describe(Schema<GrassManager>& schema);

    static inline Ref<GrassManager> instance;

    // Coordinates.

    /// Truncates toward zero, and doesn't clamp.
    Vec2i WorldToArrayPos(const Vec3& position) const;
    /// The tile's centre, at height 0.
    Vec3 ArrayPosToWorld(Vec2i tile) const;
    Vec3 ArrayPosToWorld(int x, int y) const { return ArrayPosToWorld({x, y}); }
    Vec2i ClampTilePos(Vec2i tile) const;
    /// False for every tile until the grid's first frame.
    bool Contains(Vec2i tile) const {
        return tile.x >= 0 && tile.y >= 0 && tile.x < m_mapSizeX && tile.y < m_mapSizeY && !m_grassTeamId.empty();
    }

    // Painting (GrassManagerPaint.cpp). A `size` of 1 is one tile, 2 is three across, and so on.

    /// Makes the tile fully grown, and the team's unless it is protected. True when its team changed. A team that is
    /// out of the match paints nothing, whatever brush, projectile or infection would paint for it.
    bool PlantPatch(Vec2i tile, int teamId, int playerId);
    void PlantPatch(Vec2i tile, int teamId, int size, int playerId);
    void PlantPatch(const Vec3& position, int teamId, int size, int playerId);
    /// Paints the square that reaches `size` tiles beyond the centre.
    void GrassExplosion(const Vec3& position, int size, int teamId, int playerId);
    /// Paints a disc, in which a protected tile only loses its protection. Returns how many tiles changed team.
    int GrassExplosionCircle(const Vec3& position, float radius, int teamId, int playerId, bool removeProtection,
                             bool chargeSkill);

    /// Erases what isn't the team's own paint; with `force` anything, and unlocks it.
    void RemovePatch(Vec2i tile, int teamId, bool force);
    void RemovePatch(Vec2i tile, int teamId, int size);
    void RemovePatch(const Vec3& position, int teamId, int size);

    /// Protects the team's own tiles, in a disc. Protection doesn't run out.
    void ProtectPatch(Vec2i tile, int teamId, float duration);
    void ProtectPatch(Vec2i tile, int teamId, int size, float duration);
    void ProtectPatch(const Vec3& position, int teamId, int size, float duration);
    /// Clears the protection of other teams' tiles.
    void RemovePatchProtection(Vec2i tile, int teamId);
    void RemovePatchProtection(Vec2i tile, int teamId, int size);
    void RemovePatchProtection(const Vec3& position, int teamId, int size);

    /// Counts each team's tiles into the match's scores.
    void UpdateScores() const;
    /// Credits the player with a tile toward its skill.
    void ChargeSkill(Player& player, Vec2i tile) const;
    Color GetGrassColor(int teamId) const;
    void CheatWin(int teamId);

    // Tree areas (GrassManagerTrees.cpp). A tree index is an area's position in m_treeAreas.

    void CheckTreeAreas(int playerId);
    void CreateTree(int treeIndex, int teamId, int playerId);
    /// Draws a kind other than the previous one and those at their cap; PAINT when none is left.
    TREE_SKILL_TYPE GetTreeSkillType(TREE_SKILL_TYPE previous) const;
    Ref<SceneObject> GetTreeSkillPrefab(TREE_SKILL_TYPE type) const;
    /// Does nothing for a free area; nor does CleanTree.
    void HitTree(int treeIndex, int playerId);
    void CleanTree(int treeIndex, bool sendEvent);
    void CheatGenerateAllTrees();
    void EnableTreeShieldsInRange(bool enable, int teamId, const Vec3& position, float range);

    // Questions (GrassManagerQueries.cpp). Those that give an index give -1 for none.

    TILE_STATE StateOf(Vec2i tile) const {
        return Contains(tile) ? m_validTiles.Get(tile.y, tile.x) : TILE_STATE::EMPTY;
    }
    /// Whether the tile can be painted.
    bool IsGrassTile(int x, int y) const { return StateOf({x, y}) == TILE_STATE::GRASS || IsTreeAreaTile(x, y); }
    bool IsMudTile(int x, int y) const { return StateOf({x, y}) == TILE_STATE::MUD; }
    bool IsMudTile(const Vec3& position) const { return StateOf(WorldToArrayPos(position)) == TILE_STATE::MUD; }
    bool IsTreeAreaTile(int x, int y) const { return StateOf({x, y}) == TILE_STATE::TREE_AREA; }
    bool IsTreeLockedAreaTile(int x, int y) const { return StateOf({x, y}) == TILE_STATE::LOCKED_TREE_AREA; }
    bool IsProtectedTile(int x, int y) const { return Contains({x, y}) && m_grassProtection[IndexOf({x, y})] > 0; }
    bool IsFullyGrown(int x, int y) const { return Contains({x, y}) && m_grassGrowth[IndexOf({x, y})] >= 1; }
    int GetTeamIdOnPatch(Vec2i tile) const { return Contains(tile) ? m_grassTeamId[IndexOf(tile)] : kNoTeam; }
    int GetTeamIdOnPatch(const Vec3& position) const { return GetTeamIdOnPatch(WorldToArrayPos(position)); }
    /// A painted neighbour, or else the tile itself. The row comes first.
    Vec2i GetNewButterFlyTarget(int y, int x, RandomStream& random = Random::Stream()) const;

    int GetTreeTeamId(int treeIndex) const { return m_completedAreas.at(treeIndex); }
    int GetTreeIndex(const Tree& tree) const;
    int GetTreeIndex(const Collider& collider) const;
    bool PositionBelongsToTree(Vec2i tile, int treeIndex) const;
    bool IsTreeShieldEnabled(int treeIndex) const;
    bool ThereIsATree() const;
    int GetCompletedAreasByTeam(int teamId) const;
    bool IsThereATreeToFill() const;
    bool IsThereATreeToDestroy(int teamId) const;
    int SearchClosestTree(const Vec3& center, int teamId, TeamCompare compare) const;
    bool IsThereDefenderTreeInRange(int teamId, const Vec3& position) const;

    bool CheckClosestTileToPaint(int teamId, TeamCompare compare) const;
    // These three leave (0, 0) in `found` when they return false.
    /// Walks outward from `start`, never across empty tiles; chance decides between tiles equally far.
    bool SearchClosestTileToPaint(Vec2i start, int teamId, TeamCompare compare, Vec2i& found,
                                  std::span<const Vec2i> ignored, bool checkFullyGrown);
    bool SearchClosesTreeTileToPaint(int treeIndex, Vec2i start, int teamId, TeamCompare compare, Vec2i& found,
                                     std::span<const Vec2i> ignored, bool checkProtection) const;
    bool SearchFarthestTreeTileToPaint(int treeIndex, Vec2i start, int teamId, Vec2i& found) const;
    /// Appends the tile centres in range: those that the tree's team lacks to `priority`, its own to `ordinary`.
    void GetTreeSkillAttackTargetPositions(std::vector<Vec3>* priority, std::vector<Vec3>* ordinary, float range,
                                           const Tree& tree) const;

    // Between a tile of the grid and its place in the arrays.
    int IndexOf(Vec2i tile) const { return tile.x + tile.y * m_mapSizeX; }
    Vec2i TileAt(int index) const { return {index % m_mapSizeX, index / m_mapSizeX}; }

    // The "Lerp" arrays are the eased values that the ground shows.
    std::span<const int> grassTeamId() const { return m_grassTeamId; }
    std::span<const float> grassGrowth() const { return m_grassGrowth; }
    std::span<const int> grassTeamIdLerp() const { return m_grassTeamIdLerp; }
    std::span<const float> grassGrowthLerp() const { return m_grassGrowthLerp; }

    // The two halves of the per-frame step.
    void CellularAutomata(float seconds);
    void EaseDisplay(float seconds);

    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;
    /// Whether the team has been eliminated: it keeps what it holds, unless that is wiped, but gains nothing more.
    bool IsTeamOut(int teamId) const { return std::ranges::find(m_teamsOut, teamId) != m_teamsOut.end(); }

    // The grid's shape and areas are fixed from its first frame on. A Level fills them in from its drawing.
    int m_mapSizeX = 60;
    int m_mapSizeY = 60;
    int m_mapStartX = -30;
    int m_mapStartY = -30;
    float m_tileSize = 1;
    MultidimensionalArrayState m_validTiles;
    std::vector<TreeArea> m_treeAreas;

    /// Skill charge for each tile won, out of 100.
    float m_tileCharging = 1;
    bool m_tileChargingFeedback = false;
    Ref<SceneObject> m_tileChargingFeedbackObject;
    /// One for each team; its length is how many teams get boosts.
    std::vector<Color> m_teamGrassColor;

    // What the ground does to a character's speed.
    float m_mudSpeedDecrease = 0;
    bool m_mudSkillAvailability = false;
    float m_ownGrassModifier = 1.5f;
    float m_enemyGrassModifier = 0.5f;

    bool m_useJobSystem = true;
    int m_birthCount = 3;
    int m_changeTeams = 4;
    float m_automataGrowthSpeed = 0.5f;
    float m_cellularDeltaTrigger = 0;
    float m_growthAppearSpeed = 10;
    float m_growthDissapearSpeed = 10;

    std::vector<TreeSkillPrefab> m_treeSkillPrefabs;
    std::vector<TreeSkillProbability> m_treeSkillProbabilities;
    /// Entry i caps the kind of entry i of the probabilities.
    std::vector<TreeSkillCount> m_maximumSkillTree;

private:
    /// Before everything that reads the grid.
    int StepOrder() const override { return -100; }
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void AllocateTiles();
    void SetUpJobs();
    /// The team that holds every tile of the area, if one does.
    int SoleTeamOn(const TreeArea& area) const;
    void WipeTeam(int teamId);
    void EnqueueNeighbours(Vec2i tile);

    std::vector<uint8_t> m_validTileTest;
    std::vector<int> m_grassTeamId;
    std::vector<float> m_grassGrowth;
    std::vector<int> m_grassTeamIdLerp;
    std::vector<float> m_grassGrowthLerp;
    std::vector<float> m_grassProtection;

    CellularAutomataJob m_cellJob;
    GrowthLerpJob m_growthLerpJob;
    std::vector<int> workingGrassTeamId;
    std::vector<float> workingGrassGrowth;
    /// Without the job system, the automaton leaves conquered areas alone.
    std::vector<uint8_t> m_paintableTiles;
    float m_cellularDeltaAcum = 0;

    /// The eliminated teams, in the order they went out.
    std::vector<int> m_teamsOut;
    /// The owner of each area.
    std::vector<int> m_completedAreas;
    std::map<TREE_SKILL_TYPE, int> m_treesBySkillType;
    TreeEvent m_treeEvent;

    // Scratch of SearchClosestTileToPaint.
    std::vector<Vec2i> m_tmpQueue;
    std::vector<uint8_t> m_alreadyChecked;
};

}  // namespace smudgery
