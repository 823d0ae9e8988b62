/*
 * Merges the meshes of static renderers so that a group is queued as one mesh. Absorb files each
 * renderer under a batch's wanted list, then rebuilds the batches whose wanted list differs from
 * what they last merged. AddTo queues the results, so it shows the state of the last Absorb.
 */
#include "engine/render/StaticBatches.h"

#include "engine/render/renderers/MeshRenderer.h"

namespace smudgery {
namespace {

/// Small enough for most of a level to be culled, and large enough for few draws.
constexpr float kPatchSize = 12;

}  // namespace

bool StaticBatches::Member::operator==(const Member& other) const {
    return mesh.lock() == other.mesh.lock() && meshVersion == other.meshVersion && matrix == other.matrix;
}

void StaticBatches::Absorb(std::vector<Renderer*>& renderers) {
    for (Batch& batch : m_batches) batch.wanted.clear();
    std::erase_if(renderers, [this](const Renderer* renderer) {
        const auto* fixed = dynamic_cast<const MeshRenderer*>(renderer);
        if (!fixed || !fixed->isStatic || !fixed->mesh) return false;
        BatchFor(*fixed).wanted.push_back({fixed->mesh, fixed->mesh->Version(), fixed->Object().LocalToWorld()});
        return true;
    });

    m_batches.remove_if([](const Batch& batch) { return batch.wanted.empty(); });
    for (Batch& batch : m_batches) {
        if (batch.wanted == batch.merged) continue;
        batch.merged = batch.wanted;
        batch.mesh.Clear();
        // Each lock succeeds, as these weak pointers were taken during this call from meshes that
        // the renderers own.
        for (const Member& member : batch.merged) batch.mesh.Edit().Append(member.mesh.lock()->Data(), member.matrix);
    }
}

void StaticBatches::AddTo(DrawList& list, LayerMask layers) const {
    for (const Batch& batch : m_batches) {
        // The members' matrices are already worked into the merged vertices, hence the identity.
        if (layers.Has(batch.key.layer)) list.Add(batch.mesh, Mat4(1), batch.material, batch.key.sortingOrder);
    }
}

StaticBatches::Batch& StaticBatches::BatchFor(const MeshRenderer& renderer) {
    // Flooring keeps patches even across zero: a centre at x = 30, z = -1 falls into patch (2,
    // -1).
    const Vec3 patch = renderer.Object().TransformPoint(renderer.mesh->LocalBounds().Center()) / kPatchSize;
    const Key key{{FloorToInt(patch.x), FloorToInt(patch.z)}, renderer.Object().Layer(), renderer.sortingOrder};
    for (Batch& batch : m_batches) {
        if (batch.key == key && batch.material == renderer.material) return batch;
    }
    Batch& batch = m_batches.emplace_back();
    batch.key = key;
    batch.material = renderer.material;
    return batch;
}

}  // namespace smudgery
