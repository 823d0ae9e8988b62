/*
 * Connects the baked mesh to the scene: the NavMesh enabled last registers itself in a service,
 * and the static FindPath asks that one. Baking gathers the colliders once, and later changes to
 * them or to the settings count only after another Bake.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/assets/Schema.h"
#include "engine/navigation/BakedNavMesh.h"
#include "engine/physics/PhysicsWorld.h"

namespace smudgery {
namespace {

struct SceneNavigation {
    Ref<NavMesh> mesh;
};

}  // namespace

static const Registration<NavMesh> registration;

void NavMesh::Describe(Schema<NavMesh>& schema) {
    schema.Field("agentRadius", &NavMesh::agentRadius).Field("agentHeight", &NavMesh::agentHeight);
    schema.Field("stepHeight", &NavMesh::stepHeight).Field("maxSlope", &NavMesh::maxSlope);
    schema.Field("cellSize", &NavMesh::cellSize);
    schema.Field("ground", &NavMesh::ground).Field("obstacles", &NavMesh::obstacles);
}

NavMesh::NavMesh() = default;

// Defined here because destroying the unique_ptr needs the complete BakedNavMesh.
NavMesh::~NavMesh() = default;

bool NavMesh::FindPath(const Vec3& from, const Vec3& to, NavPath& path) {
    NavMesh* mesh = Service<SceneNavigation>().mesh.Get();
    if (!mesh || !mesh->IsActiveAndEnabled()) return false;
    // A query may come before the first frame; OnFirstFrame then finds the mesh baked and leaves
    // it.
    if (!mesh->m_baked) mesh->Bake();
    return mesh->m_baked->FindPath(from, to, path);
}

void NavMesh::Bake() {
    std::vector<NavSolid> solids;
    for (const auto& entry : Service<PhysicsWorld>().Colliders().Refresh()) {
        if (entry->body || entry->collider->IsTrigger()) continue;
        const int layer = entry->object->Layer();
        // A layer in both masks counts as an obstacle.
        if (ground.Has(layer) || obstacles.Has(layer)) solids.push_back({entry->shape, obstacles.Has(layer)});
    }
    m_baked = std::make_unique<BakedNavMesh>(solids, *this);
}

void NavMesh::OnEnable() { Service<SceneNavigation>().mesh = this; }

void NavMesh::OnFirstFrame() {
    if (!m_baked) Bake();
}

}  // namespace smudgery
