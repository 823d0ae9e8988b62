/*
 * Builds a flat fan of triangles around the object's origin. The setters only mark the mesh as out
 * of date, so several changes cost one rebuild when RegenerateIfDirty is called.
 */
#include "characters/projectiles/ArchMesh.h"

#include "engine/assets/Schema.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace smudgery {

static const Registration<ArchMesh> registration;

constexpr int kMostSlices = 256;

void ArchMesh::Describe(Schema<ArchMesh>& schema) {
    schema.Field("m_angle", &ArchMesh::m_angle)
        .Field("m_radius", &ArchMesh::m_radius)
        .Field("m_defintion", &ArchMesh::m_defintion);
}

// The old mark is kept, so setting an unchanged value neither causes a rebuild nor cancels one
// that is due.
void ArchMesh::SetAngle(float angle) { m_dirty |= std::exchange(m_angle, angle) != angle; }

void ArchMesh::SetRadius(float radius) { m_dirty |= std::exchange(m_radius, radius) != radius; }

void ArchMesh::RegenerateIfDirty() {
    if (m_dirty) Regenerate();
}

void ArchMesh::Regenerate() {
    MeshData& mesh = Get<MeshRenderer>()->OwnMesh().Edit();
    mesh.Clear();
    m_defintion = std::min(m_defintion, kMostSlices);
    const auto addVertex = [&](const Vec3& direction) {
        // Triangles share no vertices, so each index is simply the next position: 32 slices make
        // 96 of both.
        mesh.triangles.push_back(static_cast<int>(mesh.positions.size()));
        mesh.positions.push_back(direction * m_radius);
        // Uses the direction before scaling, so the texture fits any radius: the tip is at (0.5,
        // 0.5) and straight ahead at (0.5, 1).
        mesh.uvs.push_back(Vec2(0.5f) + Vec2(direction.x, direction.z) / 2.0f);
    };
    const auto rim = [&](int step) {
        // An angle of 30 runs from -15 at step 0 to +15 at the last step.
        return AngleAxis(m_angle * (static_cast<float>(step) / static_cast<float>(m_defintion) - 0.5f), kUp) * kForward;
    };
    for (int step = 0; step < m_defintion; ++step) {
        addVertex({});
        addVertex(rim(step));
        addVertex(rim(step + 1));
    }
    m_dirty = false;
}

}  // namespace smudgery
