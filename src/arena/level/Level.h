#pragma once

#include <map>
#include <optional>

#include "arena/MultidimensionalArray.h"
#include "arena/level/TileMap.h"
#include "engine/assets/DataNode.h"
#include "engine/render/shapes/Shape.h"
#include "engine/scene/Component.h"

namespace smudgery {

class GrassManager;
class MeshRenderer;

/// What one character of a level's drawing stands for.
struct TileKind {
    static void Describe(Schema<TileKind>& schema);

    TILE_STATE tile = TILE_STATE::EMPTY;
    /// The colours of the floor's checks; none where there is no floor.
    std::vector<Color> floor;
    /// The height of what blocks the tile.
    float solid = 0;
    /// Whether an unseen wall goes on above that.
    bool fence = false;
    /// Characters that stand for the same, and mark places for TileMarks.
    std::string marks;

    /// Stretched over each rectangle of these tiles: their size along x and z is added to the rectangle's.
    std::vector<Shape> block;
    /// On every tile, and on every other one.
    std::vector<Shape> each;
    std::vector<Shape> alternate;
    /// Stretched along x over each stretch where the floor ends, with +z pointing out.
    std::vector<Shape> shore;
    /// On each tile edge where another kind begins, with +z pointing out.
    std::vector<Shape> border;
    /// A template to place on every tile.
    Ref<SceneObject> prop;
};

/// Makes a level out of its drawing: the grid's tiles and tree areas, the totems, the colliders and the scenery.
class Level : public Component {
public:
    static void Describe(Schema<Level>& schema);

    const TileMap& Drawing() const { return m_map; }
    /// A blank kind, open water, for a character that the legend lacks.
    const TileKind& KindOf(char symbol) const;

private:
    /// Before whatever stands on the level.
    int StepOrder() const override { return -200; }
    void OnCreate() override;

    void ReadDrawing();
    TileMap::Filter Is(const TileKind& kind) const;
    bool HasFloor(char symbol) const { return !KindOf(symbol).floor.empty(); }

    void FillGrid(GrassManager& grid);
    void AddTreeArea(GrassManager& grid, const std::vector<Vec2i>& tiles);
    void AddColliders();
    void AddColliders(const char* layer, const TileMap::Filter& filter, float bottom, float top);
    // LevelScenery.cpp.
    void AddScenery();
    void AddMud(const GrassManager& grid) const;

    DataNode drawing;
    std::map<std::string, TileKind> legend;
    /// The totem of each tree area.
    Ref<SceneObject> tree;
    // Get the meshes of the floor, the mud and the shadows of what is solid.
    Ref<MeshRenderer> floor;
    Ref<MeshRenderer> mud;
    Ref<MeshRenderer> shadows;
    /// Copied for each piece of the scenery, so that what is out of view can be left out.
    Ref<MeshRenderer> scenery;

    TileMap m_map;
    std::map<char, const TileKind*> m_kinds;
};

/// Puts its children, in order, on the tiles that carry a mark in the level's drawing; or itself, when it has none.
/// They face the middle of the level.
class TileMarks : public Component {
public:
    static void Describe(Schema<TileMarks>& schema);

private:
    int StepOrder() const override { return -190; }
    void OnCreate() override;

    DataNode mark;
};

}  // namespace smudgery
