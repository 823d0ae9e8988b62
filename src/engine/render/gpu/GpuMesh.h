#pragma once

#include <array>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gpu/GpuObject.h"

namespace smudgery {

/// The GPU's copy of a mesh.
class GpuMesh {
public:
    /// The copy of that mesh, up to date.
    static GpuMesh& Of(const Mesh& mesh);

    GpuMesh();

    /// `hull` asks for only the triangles that have an outline.
    int TriangleCount(bool hull) const { return hull ? m_hullTriangles : m_triangles; }
    void Draw(bool hull) const;

private:
    void Upload(const MeshData& data);
    void UploadTriangles(const MeshData& data);
    template <class T>
    void UploadAttribute(unsigned location, const std::vector<T>& values, size_t vertexCount);

    GpuObject m_vertexArray;
    GpuObject m_indexes;
    std::array<GpuObject, 5> m_attributes;
    uint32_t m_version = 0;
    int m_triangles = 0;
    /// These come first in the index buffer.
    int m_hullTriangles = 0;
};

}  // namespace smudgery
