#pragma once

#include <span>

#include "arena/ground/GrassGround.h"

namespace smudgery {

/// Draws one team's paint by blocks of 2x2 tiles. A block's corners are the centres of its tiles: A (x, y),
/// B (x + 1, y), C (x, y + 1) and D (x + 1, y + 1).
class BlockRenderer : public GroundRenderer {
public:
    static void Describe(Schema<BlockRenderer>& schema);

    /// Bits 0 to 3 tell which of the corners A to D, given by their teams, are this team's.
    int GetCellType(int tA, int tB, int tC, int tD) const {
        return (tA == teamId) | (tB == teamId) << 1 | (tC == teamId) << 2 | (tD == teamId) << 3;
    }

protected:
    int teamId = 0;
};

/// A quad for each block, whose vertex colours fade out toward the corners that the team lacks.
class GrassTesselation : public BlockRenderer {
public:
    static void Describe(Schema<GrassTesselation>& schema);

private:
    MeshData RefreshMeshSize(const GrassManager& grid) const override;
    void Fill(const GrassManager& grid, MeshData& mesh) override;
};

/// Marching squares: a plain outline with cut-off corners. Its buffers are fixed and what doesn't fit is left out, so
/// it suits small levels only.
class GrassMarchingCubes : public BlockRenderer {
public:
    static void Describe(Schema<GrassMarchingCubes>& schema);

    /// Of vertices, and of indexes.
    static constexpr int MAX_SIZE = 9216;

private:
    MeshData RefreshMeshSize(const GrassManager& grid) const override;
    void Fill(const GrassManager& grid, MeshData& mesh) override;

    void AddBlock(const GrassManager& grid, Vec2i tile);
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c) { AddPolygon({a, b, c}); }
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) { AddPolygon({a, b, c, d}); }
    void AddPentagon(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 e) { AddPolygon({a, b, c, d, e}); }
    void AddHexagon(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 e, Vec3 f) { AddPolygon({a, b, c, d, e, f}); }
    /// Appends a convex shape as a fan about its first point.
    void AddPolygon(std::initializer_list<Vec3> points);

    // The mesh's buffers, while it is being filled.
    std::span<Vec3> m_vertex;
    std::span<int> m_indices;
    int m_vertexIndex = 0;
    int m_indicesIndex = 0;
};

}  // namespace smudgery
