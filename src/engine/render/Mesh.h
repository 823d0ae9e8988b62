#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace smudgery {

class GpuMesh;

/// Every list but the positions and the triangles may be empty, or else has an entry for each position.
struct MeshData {
    std::vector<Vec3> positions;
    /// Up where missing.
    std::vector<Vec3> normals;
    /// White where missing.
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    /// xyz: where the outline pushes the vertex, per unit of its width. w: how far "_Color" tints it. (0, 0, 0, 1)
    /// where missing.
    std::vector<Vec4> styles;
    /// Three indexes to a triangle, clockwise when seen from the front.
    std::vector<int> triangles;

    static constexpr Vec4 kPlainStyle{0, 0, 0, 1};

    /// Adds another mesh, moved by `matrix` and multiplied by `color`. Fills every list of this one.
    void Append(const MeshData& other, const Mat4& matrix, const Color& color = kWhite);
    /// Fills the lists that are missing with their defaults.
    void Complete();
    bool IsValidTriangle(size_t first) const;
    /// Keeps the memory.
    void Clear();
};

/// Triangles to draw. Changing them is only a copy; they reach the GPU when they are drawn. Triangles without area,
/// with an index out of range, or with three corners of clear black or clear white are left out there.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) : m_data(std::move(data)) {}
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const MeshData& Data() const { return m_data; }
    /// For changes made right away; ask again for later ones.
    MeshData& Edit() {
        ++m_version;
        return m_data;
    }

    void Clear() { Edit().Clear(); }
    void SetPositions(std::span<const Vec3> values) { Edit().positions.assign(values.begin(), values.end()); }
    void SetTriangles(std::span<const int> values) { Edit().triangles.assign(values.begin(), values.end()); }
    void SetColors(std::span<const Color> values) { Edit().colors.assign(values.begin(), values.end()); }
    void SetUvs(std::span<const Vec2> values) { Edit().uvs.assign(values.begin(), values.end()); }
    void RecalculateNormals();

    const Bounds& LocalBounds() const;
    /// Changes with every edit.
    uint32_t Version() const { return m_version; }

private:
    friend class GpuMesh;

    MeshData m_data;
    uint32_t m_version = 1;
    mutable uint32_t m_boundsVersion = 0;
    mutable Bounds m_bounds;
    mutable std::shared_ptr<GpuMesh> m_gpu;
};

/// Takes normals along with `matrix`, at no particular length.
glm::mat3 NormalMatrix(const Mat4& matrix);
/// An outline grows with the smallest of an object's scales, so that it stays even on a stretched one.
float OutlineScale(const Mat4& matrix);
bool IsMirrored(const Mat4& matrix);

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace smudgery
