/*
 * Keeps a mesh's GPU copy in step with its data. GpuMesh::Of uploads again when the mesh's version
 * has changed. Upload fills a buffer per attribute and an index buffer, all recorded in the vertex
 * array, so Draw has to bind only that.
 */
#include "engine/render/gpu/GpuMesh.h"

#include <GLES3/gl3.h>

#include <utility>

namespace smudgery {
namespace {

/// As in shaders/Prelude.glsl.
enum Location : unsigned { kPosition, kNormal, kColor, kUv, kStyle };

bool IsBlank(const Color& color) { return color == kClear || color == kWhite.WithAlpha(0); }

bool IsVisible(const MeshData& data, int a, int b, int c) {
    const auto& p = data.positions;
    if (Cross(p[b] - p[a], p[c] - p[a]) == Vec3(0)) return false;
    // With colours, a triangle is dropped only if all three corners are blank; a single visible
    // corner still fades across it.
    return data.colors.size() != p.size() ||
           !(IsBlank(data.colors[a]) && IsBlank(data.colors[b]) && IsBlank(data.colors[c]));
}

}  // namespace

GpuMesh& GpuMesh::Of(const Mesh& mesh) {
    if (!mesh.m_gpu) mesh.m_gpu = std::make_shared<GpuMesh>();
    GpuMesh& gpu = *mesh.m_gpu;
    // The new version is stored before Upload runs, because Upload picks the buffer usage by
    // m_version.
    if (std::exchange(gpu.m_version, mesh.Version()) != mesh.Version()) gpu.Upload(mesh.Data());
    return gpu;
}

GpuMesh::GpuMesh() : m_vertexArray(GpuObject::Kind::VertexArray), m_indexes(GpuObject::Kind::Buffer) {}

void GpuMesh::Draw(bool hull) const {
    glBindVertexArray(m_vertexArray.Name());
    glDrawElements(GL_TRIANGLES, 3 * TriangleCount(hull), GL_UNSIGNED_INT, nullptr);
}

void GpuMesh::Upload(const MeshData& data) {
    glBindVertexArray(m_vertexArray.Name());
    const size_t count = data.positions.size();
    UploadAttribute(kPosition, data.positions, count);
    UploadAttribute(kNormal, data.normals, count);
    UploadAttribute(kColor, data.colors, count);
    UploadAttribute(kUv, data.uvs, count);
    UploadAttribute(kStyle, data.styles, count);
    // What a missing list reads as, where that is not (0, 0, 0, 1).
    glVertexAttrib4f(kNormal, 0, 1, 0, 0);
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
    UploadTriangles(data);
}

void GpuMesh::UploadTriangles(const MeshData& data) {
    const bool hasStyles = data.styles.size() == data.positions.size();
    std::vector<int> outlined;
    std::vector<int> plain;
    // An incomplete triangle at the end is dropped: 7 indexes give 2 triangles.
    for (size_t i = 0; i + 2 < data.triangles.size(); i += 3) {
        const int* corners = &data.triangles[i];
        // Validity comes first, as IsVisible looks up the corners unchecked.
        if (!data.IsValidTriangle(i) || !IsVisible(data, corners[0], corners[1], corners[2])) continue;
        // The first corner's style decides for the whole triangle.
        std::vector<int>& list = hasStyles && Vec3(data.styles[corners[0]]) != Vec3(0) ? outlined : plain;
        list.insert(list.end(), corners, corners + 3);
    }
    m_hullTriangles = static_cast<int>(outlined.size() / 3);
    // Outlined triangles lead, so one buffer serves both draws, each from its start: 2 outlined
    // and 5 plain ones give counts of 2 and 7.
    outlined.insert(outlined.end(), plain.begin(), plain.end());
    m_triangles = static_cast<int>(outlined.size() / 3);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexes.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(outlined.size() * sizeof(int)), outlined.data(),
                 m_version > 1 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
}

template <class T>
void GpuMesh::UploadAttribute(unsigned location, const std::vector<T>& values, size_t vertexCount) {
    // A list of another length counts as missing: the shader then reads a constant value instead
    // of running past the buffer's end.
    if (values.size() != vertexCount) {
        glDisableVertexAttribArray(location);
        return;
    }
    GpuObject& buffer = m_attributes[location];
    if (!buffer) buffer = GpuObject(GpuObject::Kind::Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(T)), values.data(),
                 m_version > 1 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    // T must be nothing but floats: a Vec3 gives 3 components.
    glVertexAttribPointer(location, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(location);
}

}  // namespace smudgery
