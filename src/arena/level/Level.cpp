#include "arena/level/Level.h"

#include <fmt/core.h>

#include <set>

#include "arena/GrassManager.h"
#include "arena/trees/Tree.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace smudgery {
namespace {

const Registration<Level, TileMarks> registration;

constexpr float kFloorThickness = 1.5f;
/// Higher than any explosion throws a character.
constexpr float kFenceHeight = 30;
constexpr int kLongestSide = 256;

}  // namespace

void TileKind::Describe(Schema<TileKind>& schema) {
    schema.Field("tile", &TileKind::tile)
        .Field("floor", &TileKind::floor)
        .Field("solid", &TileKind::solid)
        .Field("fence", &TileKind::fence)
        .Field("marks", &TileKind::marks)
        .Field("block", &TileKind::block)
        .Field("each", &TileKind::each)
        .Field("alternate", &TileKind::alternate)
        .Field("shore", &TileKind::shore)
        .Field("border", &TileKind::border)
        .Field("prop", &TileKind::prop);
}

/// A mistake in one entry of the legend, such as a prop that failed to load, is named and leaves that entry without
/// what follows it; the other entries, and the level, stay whole.
static void Read(const DataNode& node, TileKind& kind, const ReadContext& context) {
    try {
        TypeOf<TileKind>().Read(&kind, node, context);
    } catch (const AssetError& error) {
        Assets::Report(error);
    }
}

void Level::Describe(Schema<Level>& schema) {
    schema.Field("drawing", &Level::drawing)
        .Field("legend", &Level::legend)
        .Field("tree", &Level::tree)
        .Field("floor", &Level::floor)
        .Field("mud", &Level::mud)
        .Field("shadows", &Level::shadows)
        .Field("scenery", &Level::scenery);
}

const TileKind& Level::KindOf(char symbol) const {
    static const TileKind water;
    const auto kind = m_kinds.find(symbol);
    return kind == m_kinds.end() ? water : *kind->second;
}

void Level::OnCreate() {
    ReadDrawing();
    GrassManager& grid = *Get<GrassManager>();
    FillGrid(grid);
    AddColliders();
    AddScenery();
    AddMud(grid);
}

void Level::ReadDrawing() {
    m_map = TileMap(drawing.Text());
    if (std::max(m_map.Size().x, m_map.Size().y) > kLongestSide) {
        drawing.Fail(fmt::format("the drawing is more than {} tiles wide or high", kLongestSide));
    }
    for (const auto& [symbols, kind] : legend) {
        for (const char symbol : symbols + kind.marks) m_kinds[symbol] = &kind;
    }
    // Such a tile is water, and named once; the rest of the level is built, as its legend entry may only have failed
    // to load.
    std::set<char> unknown;
    for (const Vec2i& tile : m_map.Tiles([&](char symbol) { return !m_kinds.contains(symbol); })) {
        if (!unknown.insert(m_map.At(tile)).second) continue;
        Assets::Report(AssetError(fmt::format("{}: '{}' in row {} of the drawing is not in the legend", drawing.Where(),
                                              m_map.At(tile), m_map.Size().y - tile.y)));
    }
}

TileMap::Filter Level::Is(const TileKind& kind) const {
    return [this, &kind](char symbol) { return &KindOf(symbol) == &kind; };
}

// The grid is cut down to the ground and a rim of one tile, which gives the paint's edge room to fade out.
void Level::FillGrid(GrassManager& grid) {
    const auto ground = m_map.Tiles([&](char symbol) { return KindOf(symbol).tile != TILE_STATE::EMPTY; });
    if (ground.empty()) drawing.Fail("the drawing has no ground");
    Vec2i low = ground.front();
    Vec2i high = low;
    for (const Vec2i& tile : ground) {
        low = glm::min(low, tile - 1);
        high = glm::max(high, tile + 1);
    }

    grid.m_tileSize = 1;
    grid.m_mapStartX = m_map.Origin().x + low.x;
    grid.m_mapStartY = m_map.Origin().y + low.y;
    grid.m_mapSizeX = high.x - low.x + 1;
    grid.m_mapSizeY = high.y - low.y + 1;
    grid.m_validTiles = {grid.m_mapSizeY, grid.m_mapSizeX};
    for (const Vec2i& tile : ground) grid.m_validTiles.Set(tile.y - low.y, tile.x - low.x, KindOf(m_map.At(tile)).tile);

    const auto isTreeArea = [&](char symbol) { return KindOf(symbol).tile == TILE_STATE::TREE_AREA; };
    for (const auto& region : m_map.Regions(isTreeArea)) AddTreeArea(grid, region);
}

void Level::AddTreeArea(GrassManager& grid, const std::vector<Vec2i>& tiles) {
    // Without the tree, whose template failed to load and has been reported, the level has no towers to conquer.
    if (!tree) return;
    TreeArea& area = grid.m_treeAreas.emplace_back();
    Vec3 sum;
    for (const Vec2i& tile : tiles) {
        area.m_list.push_back(grid.WorldToArrayPos(m_map.CenterOf(tile)));
        sum += m_map.CenterOf(tile);
    }
    area.m_tree =
        tree->Instantiate(sum / static_cast<float>(tiles.size()), tree->LocalRotation(), Object()).Get<Tree>();
}

void Level::AddColliders() {
    AddColliders(
        "Ground", [&](char symbol) { return HasFloor(symbol); }, -kFloorThickness, 0);
    for (const auto& [symbols, kind] : legend) {
        if (kind.solid > 0) AddColliders("Wall", Is(kind), 0, kind.solid);
        if (kind.fence) AddColliders("InvisibleWall", Is(kind), kind.solid, kFenceHeight);
    }
}

// Untagged: explosions and dashes remove whatever is tagged "Wall".
void Level::AddColliders(const char* layer, const TileMap::Filter& filter, float bottom, float top) {
    for (const Rect& area : m_map.Rectangles(filter)) {
        SceneObject& box = SceneObject::Create(layer, Object());
        box.SetLayer(Layers::Index(layer));
        box.SetLocalPosition({area.Center().x, (bottom + top) / 2, area.Center().y});
        box.Add<BoxCollider>().SetSize({area.width, top - bottom, area.height});
    }
}

void TileMarks::Describe(Schema<TileMarks>& schema) { schema.Field("mark", &TileMarks::mark); }

void TileMarks::OnCreate() {
    const TileMap& map = Scene::FindFirst<Level>()->Drawing();
    const std::vector<Vec2i> tiles =
        map.Tiles([&](char symbol) { return mark.Text().find(symbol) != std::string::npos; });
    const auto objects = Object().ChildCount() > 0 ? Object().Children() : std::vector<Ref<SceneObject>>{Object()};
    if (tiles.size() < objects.size()) {
        mark.Fail(fmt::format("{} places are needed, but the level marks {} with '{}'", objects.size(), tiles.size(),
                              mark.Text()));
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        objects[i]->SetPosition(map.CenterOf(tiles[i]));
        objects[i]->LookAt({});
    }
}

}  // namespace smudgery
