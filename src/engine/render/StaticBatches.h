#pragma once

#include <list>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Layers.h"

namespace smudgery {

class MeshRenderer;

/// Static mesh renderers, merged by material, layer and patch of ground. A batch is made anew when a member changes.
class StaticBatches {
public:
    /// Takes the static ones out of `renderers`, and brings the batches in line with them.
    void Absorb(std::vector<Renderer*>& renderers);
    void AddTo(DrawList& list, LayerMask layers) const;

private:
    struct Key {
        Vec2i patch;
        int layer = 0;
        int sortingOrder = 0;

        bool operator==(const Key&) const = default;
    };
    struct Member {
        /// Weak, so that the renderer still owns its mesh alone.
        std::weak_ptr<Mesh> mesh;
        uint32_t meshVersion = 0;
        Mat4 matrix;

        bool operator==(const Member& other) const;
    };
    struct Batch {
        Key key;
        Material material;
        std::vector<Member> merged;
        std::vector<Member> wanted;
        Mesh mesh;
    };

    Batch& BatchFor(const MeshRenderer& renderer);

    std::list<Batch> m_batches;
};

}  // namespace smudgery
