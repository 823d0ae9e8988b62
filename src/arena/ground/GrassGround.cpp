/*
 * Shows paint as vertex colours on a mesh that spans the grid. On the first frame GroundRenderer
 * makes the mesh through RefreshMeshSize, and from then on Refresh has Fill overwrite the colours.
 * Colour i belongs to tile i, so the vertex order of GridMesh has to match the grid's arrays.
 * GrassGround shows a single team, while GrassGround2 packs two into the colour channels.
 */
#include "arena/ground/GrassGround.h"

#include "arena/GrassManager.h"
#include "engine/assets/Schema.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "match/GameManager.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {
namespace {

const Registration<GrassGround, GrassGround2> registration;

/// In tiles: the tile's centre, except that the outermost vertices lie on the grid's border.
float VertexOffset(int tile, int count) {
    // Of 10 tiles, tiles 0, 1, 8 and 9 give 0, 1.5, 8.5 and 10.
    if (tile == 0) return 0;
    return static_cast<float>(tile) + (tile == count - 1 ? 1.0f : 0.5f);
}

Color GroundColor(int teamId) { return GameManager::instance->GetTeamColorScheme(teamId).ground; }

}  // namespace

MeshData GridMesh(const GrassManager& grid) {
    const int width = grid.m_mapSizeX;
    const int height = grid.m_mapSizeY;
    const Vec3 origin(grid.m_mapStartX, 0, grid.m_mapStartY);
    MeshData mesh;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            mesh.positions.push_back(origin +
                                     Vec3(VertexOffset(x, width), 0, VertexOffset(y, height)) * grid.m_tileSize);
            mesh.uvs.emplace_back(x % 2, y % 2);
            // Vertices of the last column and row start no quad; they only close the ones before
            // them.
            if (x == width - 1 || y == height - 1) continue;
            // In a grid 10 wide, tile (3, 2) is vertex 23 and gets the triangles 23 34 24 and 23
            // 33 34.
            const int v = x + y * width;
            mesh.triangles.insert(mesh.triangles.end(), {v, v + width + 1, v + 1, v, v + width, v + width + 1});
        }
    }
    // GrassGround::Fill writes the alpha alone and relies on this white.
    mesh.colors.assign(mesh.positions.size(), kWhite.WithAlpha(0));
    return mesh;
}

void GroundRenderer::Refresh() { Fill(*m_grassManager, m_meshFilter->OwnMesh().Edit()); }

// Overrides call this first, because m_meshFilter is set here. The buffers are sized only this
// once, so the grid must have its final size by now.
void GroundRenderer::OnFirstFrame() {
    m_grassManager = GrassManager::instance;
    m_meshFilter = Get<MeshRenderer>();
    m_meshFilter->mesh = std::make_shared<Mesh>(RefreshMeshSize(*m_grassManager));
}

void GrassGround::Describe(Schema<GrassGround>& schema) { schema.Field("m_teamId", &GrassGround::m_teamId); }

void GrassGround::OnFirstFrame() {
    GroundRenderer::OnFirstFrame();
    m_meshFilter->material.SetColor(GroundColor(m_teamId));
}

MeshData GrassGround::RefreshMeshSize(const GrassManager& grid) const { return GridMesh(grid); }

void GrassGround::Fill(const GrassManager& grid, MeshData& mesh) {
    const std::span<const int> teams = grid.grassTeamIdLerp();
    const std::span<const float> growth = grid.grassGrowthLerp();
    for (size_t i = 0; i < teams.size(); ++i) mesh.colors[i].a = teams[i] == m_teamId ? growth[i] : 0;
}

void GrassGround2::OnFirstFrame() {
    GroundRenderer::OnFirstFrame();
    m_meshFilter->material.SetColor("_Color0", GroundColor(0));
    m_meshFilter->material.SetColor("_Color1", GroundColor(1));
}

MeshData GrassGround2::RefreshMeshSize(const GrassManager& grid) const { return GridMesh(grid); }

void GrassGround2::Fill(const GrassManager& grid, MeshData& mesh) {
    const std::span<const int> teams = grid.grassTeamIdLerp();
    const std::span<const float> growth = grid.grassGrowthLerp();
    for (size_t i = 0; i < teams.size(); ++i) {
        // A tile of team 1 grown to 0.4 becomes (0, 1, 0.4, 0).
        mesh.colors[i] = teams[i] == 0 ? Color{1, 0, 0, growth[i]} : teams[i] == 1 ? Color{0, 1, growth[i], 0} : kClear;
    }
}

}  // namespace smudgery
