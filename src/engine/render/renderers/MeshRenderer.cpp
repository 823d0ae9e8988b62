/*
 * Draws a mesh that renderers may share, at its object's place, and parts from the sharing before
 * a change.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include "engine/assets/Schema.h"
#include "engine/render/shapes/MeshBuilder.h"

namespace smudgery {

static const Registration<MeshRenderer> registration;

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Base<Renderer>().Field("model", &MeshRenderer::mesh).Field("static", &MeshRenderer::isStatic);
}

Mesh& MeshRenderer::OwnMesh() {
    // The count is 0 without a mesh and above 1 when it is shared; both cases get a new Mesh.
    if (mesh.use_count() != 1) mesh = std::make_shared<Mesh>(mesh ? mesh->Data() : MeshData{});
    return *mesh;
}

Renderer::Geometry MeshRenderer::GeometryFor(const View&) { return {mesh.get(), Object().LocalToWorld()}; }

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(Object().LocalToWorld());
}

}  // namespace smudgery
