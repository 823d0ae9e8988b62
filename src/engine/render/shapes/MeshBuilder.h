#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/shapes/Shape.h"

namespace smudgery {

/// Puts a mesh together from shapes:
///
///     builder.Add({.shape = ShapeKind::Box, .size = {4, 1, 1}, .round = 0.1f, .position = at, .color = stone});
class MeshBuilder {
public:
    /// Throws AssetError for a shape that makes no sense.
    MeshBuilder& Add(const Shape& shape, const Mat4& matrix = Mat4(1));
    MeshBuilder& Add(const Mesh& mesh, const Mat4& matrix = Mat4(1), const Color& color = kWhite);
    /// A flat face without an outline, its corners clockwise when seen from the front.
    MeshBuilder& AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color = kWhite);

    bool IsEmpty() const { return m_data.triangles.empty(); }
    /// Leaves the builder empty.
    MeshPtr Build();

private:
    MeshData m_data;
};

/// The mesh of `models/PATH.yaml`, shared for the run. Throws AssetError.
MeshPtr LoadModel(const std::string& path);

/// A mesh is authored as a model's resource path, as one shape, or as a list of shapes.
void Read(const DataNode& node, MeshPtr& mesh, const ReadContext& context);

}  // namespace smudgery
