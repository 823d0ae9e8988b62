#pragma once

#include "engine/render/renderers/Renderer.h"

namespace smudgery {

/// Holds a mesh and draws it; toon-shaded unless its material says otherwise.
class MeshRenderer : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    MeshRenderer() : Renderer("Toon") {}

    /// The mesh, to be changed: one that is missing is made, and one that others hold too is copied first.
    Mesh& OwnMesh();

    Geometry GeometryFor(const View& view) override;
    Bounds WorldBounds() const override;

    /// Authored as `model`. Copies of the renderer share it.
    MeshPtr mesh;
    /// Authored as `static`: it seldom changes, so it is merged with its like and drawn in one go.
    bool isStatic = false;
};

}  // namespace smudgery
