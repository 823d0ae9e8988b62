#pragma once

#include <array>
#include <vector>

#include "engine/render/View.h"
#include "engine/render/renderers/Renderer.h"

namespace smudgery {

/// Appends the enabled renderers of an active subtree, leaving out the subtrees of `skipped`.
void CollectRenderers(const SceneObject& root, std::vector<Renderer*>& found,
                      std::span<const SceneObject* const> skipped = {});

/// Gathers what a view can see, and draws it in the right order.
class DrawList {
public:
    explicit DrawList(const View& view);

    void Add(Renderer& renderer);
    void Add(const Mesh& mesh, const Mat4& matrix, const Material& material, int sortingOrder);
    void Draw();

    /// A rectangle around all that Draw would touch in an orthographic view; nothing for an empty list.
    std::optional<Rect> CoveredPixels() const;

private:
    struct Item {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        Mat4 matrix;
        /// The queue, then the sorting order.
        std::pair<int, int> rank;
        /// Within a rank: opaque things from near to far, transparent ones from far to near.
        float depthOrder = 0;
    };

    bool CanSee(const Bounds& bounds) const;
    void DrawRank(std::span<const Item> items) const;

    View m_view;
    /// The view's sides, with their normals inward.
    std::array<Vec4, 6> m_planes;
    std::vector<Item> m_items;
};

}  // namespace smudgery
