/*
 * Draws one team's paint from blocks of four neighbouring tiles, in two ways. GrassTesselation
 * lays out its quads once and afterwards rewrites only their vertex colours, whereas
 * GrassMarchingCubes rewrites positions and indexes in buffers of fixed length. Both do so in
 * Fill, which walks the blocks through ForEachBlock and reads teams and growth from the grid. For
 * the outline, AddBlock picks a shape by the corners that the team holds, and AddPolygon appends
 * it and moves both write positions on.
 */
#include "arena/ground/GrassBlocks.h"

#include "arena/GrassManager.h"
#include "engine/assets/Schema.h"
#include "engine/render/Mesh.h"

namespace smudgery {
namespace {

const Registration<GrassTesselation, GrassMarchingCubes> registration;

/// A, B, C and D, from a block's own tile.
constexpr std::array kCorners{Vec2i(0, 0), Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1)};

// Stops one short of the last row and column, so that block + (1, 1) is still on the grid. A grid
// of 10 by 8 tiles has 63 blocks, and one with a single row has none.
template <class Visit>
void ForEachBlock(const GrassManager& grid, const Visit& visit) {
    for (int y = 0; y < grid.m_mapSizeY - 1; ++y) {
        for (int x = 0; x < grid.m_mapSizeX - 1; ++x) visit(Vec2i(x, y));
    }
}

/// A block's corner, and the points that its paint reaches toward the rest of the block.
struct Corner {
    Corner(const GrassManager& grid, Vec2i block, Vec2i offset)
        : team(grid.grassTeamId()[grid.IndexOf(block + offset)]), at(grid.ArrayPosToWorld(block + offset)) {
        // An offset of 0 reaches forward and one of 1 backward. At growth 0.6, corner B with
        // offset (1, 0) reaches -0.3 along x and 0.3 along z.
        const Vec2 reach = Vec2(1 - 2 * offset) * (0.5f * grid.grassGrowth()[grid.IndexOf(block + offset)]);
        alongX = at + Vec3(reach.x, 0, 0);
        alongZ = at + Vec3(0, 0, reach.y);
        inward = at + Vec3(reach.x, 0, reach.y);
    }

    int team;
    Vec3 at;
    Vec3 alongX;
    Vec3 alongZ;
    Vec3 inward;
};

}  // namespace

void BlockRenderer::Describe(Schema<BlockRenderer>& schema) { schema.Field("teamId", &BlockRenderer::teamId); }
void GrassTesselation::Describe(Schema<GrassTesselation>& schema) { schema.Base<BlockRenderer>(); }
void GrassMarchingCubes::Describe(Schema<GrassMarchingCubes>& schema) { schema.Base<BlockRenderer>(); }

MeshData GrassTesselation::RefreshMeshSize(const GrassManager& grid) const {
    MeshData mesh;
    for (int y = 0; y < grid.m_mapSizeY; ++y) {
        for (int x = 0; x < grid.m_mapSizeX; ++x) {
            const int v = static_cast<int>(mesh.positions.size());
            mesh.triangles.insert(mesh.triangles.end(), {v, v + 3, v + 1, v, v + 2, v + 3});
            for (const Vec2i& corner : kCorners) {
                mesh.positions.push_back(grid.ArrayPosToWorld(x, y) + Vec3(corner.x, 0, corner.y));
                mesh.uvs.emplace_back(corner);
            }
        }
    }
    // Fill writes into these in place. It doesn't get to the quads of the last row and column,
    // which stay clear.
    mesh.colors.assign(mesh.positions.size(), kClear);
    return mesh;
}

void GrassTesselation::Fill(const GrassManager& grid, MeshData& mesh) {
    ForEachBlock(grid, [&](Vec2i block) {
        // Quads lie in tile order with four vertices each: in a grid 10 wide, block (3, 2) is tile
        // 23 and owns vertices 92 to 95.
        size_t vertex = kCorners.size() * grid.IndexOf(block);
        for (const Vec2i& corner : kCorners) {
            const int tile = grid.IndexOf(block + corner);
            mesh.colors[vertex++] =
                kWhite.WithAlpha(grid.grassTeamId()[tile] == teamId ? grid.grassGrowthLerp()[tile] : 0);
        }
    });
}

MeshData GrassMarchingCubes::RefreshMeshSize(const GrassManager&) const {
    // Full length from the start, since Fill writes through spans, which can't grow the buffers.
    return {.positions = std::vector<Vec3>(MAX_SIZE), .triangles = std::vector<int>(MAX_SIZE)};
}

void GrassMarchingCubes::Fill(const GrassManager& grid, MeshData& mesh) {
    m_vertex = mesh.positions;
    m_indices = mesh.triangles;
    m_vertexIndex = m_indicesIndex = 0;
    ForEachBlock(grid, [&](Vec2i block) { AddBlock(grid, block); });

    // The spare slots make triangles without area.
    std::ranges::fill(m_vertex.subspan(m_vertexIndex), Vec3());
    // AddPolygon keeps m_vertexIndex below MAX_SIZE, so this points at a real vertex. Without it,
    // triangles from a frame with more paint would linger.
    std::ranges::fill(m_indices.subspan(m_indicesIndex), m_vertexIndex);
}

void GrassMarchingCubes::AddBlock(const GrassManager& grid, Vec2i tile) {
    const auto teamAt = [&](int corner) { return grid.grassTeamId()[grid.IndexOf(tile + kCorners[corner])]; };
    const int type = GetCellType(teamAt(0), teamAt(1), teamAt(2), teamAt(3));
    // None of the corners is the team's, so their reaches needn't be worked out.
    if (type == 0) return;

    const Corner a(grid, tile, kCorners[0]);
    const Corner b(grid, tile, kCorners[1]);
    const Corner c(grid, tile, kCorners[2]);
    const Corner d(grid, tile, kCorners[3]);
    // Each shape lists its points clockwise, seen with x to the right and z up, so that the
    // triangles all face the same way. Keep that order when changing a case.
    switch (type) {
        case 1: return AddTriangle(a.at, a.alongZ, a.alongX);
        case 2: return AddTriangle(b.at, b.alongX, b.alongZ);
        case 3: return AddQuad(a.at, a.alongZ, b.alongZ, b.at);
        case 4: return AddTriangle(c.at, c.alongX, c.alongZ);
        case 5: return AddQuad(a.at, c.at, c.alongX, a.alongX);
        case 7: return AddPentagon(a.at, c.at, c.alongX, b.alongZ, b.at);
        case 8: return AddTriangle(d.at, d.alongZ, d.alongX);
        case 10: return AddQuad(b.alongX, d.alongX, d.at, b.at);
        case 11: return AddPentagon(b.at, a.at, a.alongZ, d.alongX, d.at);
        case 12: return AddQuad(c.alongZ, c.at, d.at, d.alongZ);
        case 13: return AddPentagon(c.at, d.at, d.alongZ, a.alongX, a.at);
        case 14: return AddPentagon(d.at, b.at, b.alongX, c.alongZ, c.at);
        case 15: return AddQuad(a.at, c.at, d.at, b.at);
        // Opposite corners join, unless other teams hold both corners between them.
        case 6:
            // For team 0, teams 1, 0, 0, 1 at A to D give type 6 and two separate squares. With -1
            // at D, a hexagon bridges the block instead.
            if (a.team < 0 || d.team < 0) return AddHexagon(b.at, b.alongX, c.alongZ, c.at, c.alongX, b.alongZ);
            AddQuad(b.at, b.alongX, b.inward, b.alongZ);
            return AddQuad(c.at, c.alongX, c.inward, c.alongZ);
        case 9:
            if (b.team < 0 || c.team < 0) return AddHexagon(a.at, a.alongZ, d.alongX, d.at, d.alongZ, a.alongX);
            AddQuad(a.at, a.alongZ, a.inward, a.alongX);
            return AddQuad(d.at, d.alongZ, d.inward, d.alongX);
    }
}

void GrassMarchingCubes::AddPolygon(std::initializer_list<Vec3> points) {
    const int count = static_cast<int>(points.size());
    // The last vertex slot is kept for the spare indexes to point at.
    if (m_vertexIndex + count >= MAX_SIZE || m_indicesIndex + 3 * (count - 2) > MAX_SIZE) return;
    // A pentagon gives the triangles 0 1 2, 0 2 3 and 0 3 4: nine indexes for five vertices.
    for (int k = 1; k + 1 < count; ++k) {
        for (const int corner : {0, k, k + 1}) m_indices[m_indicesIndex++] = m_vertexIndex + corner;
    }
    // This comes after the indexes, which count from m_vertexIndex as it was before this shape.
    for (const Vec3& point : points) m_vertex[m_vertexIndex++] = point;
}

}  // namespace smudgery
