// Level: the meshes that show it.

#include "arena/GrassManager.h"
#include "arena/ground/GrassGround.h"
#include "arena/level/Level.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/shapes/MeshBuilder.h"

namespace smudgery {
namespace {

/// Tiles across a check of the floor, and across a piece of the scenery.
constexpr int kCheckSize = 2;
// Also the longest stretch of shore that is built as one shape.
constexpr int kPieceSize = 12;
/// How far something one unit high throws its shadow, along x and z.
constexpr Vec2 kShadowSlant(0.3f, 0.22f);

Vec3 OnGround(Vec2 point) { return {point.x, 0, point.y}; }

void AddFlat(MeshBuilder& builder, const Rect& area, const Color& color) {
    const Vec2 low = area.Min();
    const Vec2 high = area.Max();
    builder.AddQuad(OnGround(low), OnGround({low.x, high.y}), OnGround(high), OnGround({high.x, low.y}), color);
}

/// Collects shapes in square pieces of the level.
class Pieces {
public:
    /// `stretch` is added to each shape's size.
    void Add(const std::vector<Shape>& shapes, const Vec3& position, const Vec3& facing = kForward,
             const Vec3& stretch = {}) {
        for (Shape shape : shapes) {
            shape.size += stretch;
            // Rounding down matters because the level is centred on the origin. An x of -0.5 goes
            // to piece -1 and 0.5 to piece 0, where truncation would put both in 0. Only the
            // position counts, so a long block lies wholly in the piece that holds its centre.
            const std::pair key(FloorToInt(position.x / kPieceSize), FloorToInt(position.z / kPieceSize));
            m_builders[key].Add(shape, Compose(position, LookRotation(facing), Vec3(1)));
        }
    }

    void Finish(const MeshRenderer& pattern) {
        for (auto& [key, builder] : m_builders) {
            pattern.Object().Instantiate(pattern.Object().Parent()).Get<MeshRenderer>()->mesh = builder.Build();
        }
    }

private:
    std::map<std::pair<int, int>, MeshBuilder> m_builders;
};

}  // namespace

// Goes through the legend kind by kind and gathers everything into builders, which become meshes
// only at the end. The symbols must already be mapped to their kinds, as Is() compares the
// addresses of legend entries.
void Level::AddScenery() {
    MeshBuilder floorMesh;
    MeshBuilder shadowMesh;
    Pieces pieces;
    for (const auto& [symbols, kind] : legend) {
        for (const Vec2i& tile : m_map.Tiles(Is(kind))) {
            const Vec3 center = m_map.CenterOf(tile);
            if (!kind.floor.empty()) {
                // With two colours, tile (3, 0) gives 1 + 0 and takes the second, while (3, 2)
                // gives 1 + 1 and is back at the first.
                const size_t check = static_cast<size_t>(tile.x / kCheckSize + tile.y / kCheckSize) % kind.floor.size();
                AddFlat(floorMesh, {center.x - 0.5f, center.z - 0.5f, 1, 1}, kind.floor[check]);
            }
            pieces.Add(kind.each, center);
            if ((tile.x + tile.y) % 2 == 0) pieces.Add(kind.alternate, center);
            if (kind.prop) kind.prop->Instantiate(center, kind.prop->LocalRotation(), Object());
        }
        for (const Rect& area : m_map.Rectangles(Is(kind))) {
            // Only x and z are stretched. On a 3 by 2 rectangle, a shape authored with size -0.2
            // along x comes out 2.8 wide.
            pieces.Add(kind.block, OnGround(area.Center()), kForward, OnGround(area.Size()));
            // The shadow is the footprint itself, moved: a height of 2 shifts it by 0.6 along x
            // and 0.44 along z.
            const Vec2 cast = kShadowSlant * kind.solid;
            if (kind.solid > 0) AddFlat(shadowMesh, Rect::FromCorners(area.Min() + cast, area.Max() + cast), kWhite);
        }
        for (const auto& edge : m_map.Edges(
                 Is(kind), [&](char symbol) { return !HasFloor(symbol); }, kPieceSize)) {
            pieces.Add(kind.shore, edge.center, edge.outward, {edge.length, 0, 0});
        }
        // Where two kinds meet, both place their own border on the shared edge, facing opposite
        // ways.
        for (const auto& edge : m_map.Edges(Is(kind), std::not_fn(Is(kind)), 1)) {
            pieces.Add(kind.border, edge.center, edge.outward);
        }
    }
    floor->mesh = floorMesh.Build();
    shadows->mesh = shadowMesh.Build();
    pieces.Finish(*scenery);
}

// Needs the grid that FillGrid has set up. The mesh's colours are matched to tiles through TileAt,
// and those that aren't mud keep what GridMesh gave them.
void Level::AddMud(const GrassManager& grid) const {
    MeshData mesh = GridMesh(grid);
    for (int index = 0; index < std::ssize(mesh.colors); ++index) {
        const Vec2i tile = grid.TileAt(index);
        if (grid.m_validTiles.Get(tile.y, tile.x) == TILE_STATE::MUD) mesh.colors[index] = kWhite;
    }
    mud->mesh = std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace smudgery
