/*
 * Turns one view and the renderers offered to it into sorted draw calls. The constructor derives
 * the culling planes, Add tests a mesh against them and records it, and Draw sorts the records and
 * hands them to the GPU one rank at a time. The records only point at meshes and materials, so
 * these must stay alive and in place until the list is done with.
 */
#include "engine/render/DrawList.h"

#include "engine/render/gpu/Gpu.h"

namespace smudgery {
namespace {

/// Outlines and swaying vertices reach this far beyond a mesh's bounds.
constexpr float kCullMargin = 0.25f;

}  // namespace

void CollectRenderers(const SceneObject& root, std::vector<Renderer*>& found,
                      std::span<const SceneObject* const> skipped) {
    // Returning here drops the children too, so nothing below an inactive or skipped object gets
    // through.
    if (!root.IsActive() || std::ranges::find(skipped, &root) != skipped.end()) return;
    for (const auto& component : root.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* renderer = dynamic_cast<Renderer*>(component.get())) found.push_back(renderer);
    }
    for (int i = 0; i < root.ChildCount(); ++i) CollectRenderers(root.Child(i), found, skipped);
}

DrawList::DrawList(const View& view) : m_view(view) {
    // glm stores columns, hence the transpose to reach the rows. A clip point is inside while -w
    // <= x <= w, so the last row plus or minus the x row gives two planes whose dot product with a
    // world position is not negative inside.
    const Mat4 rows = glm::transpose(view.viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        m_planes[2 * axis] = rows[3] + rows[axis];
        m_planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

void DrawList::Add(Renderer& renderer) {
    const Renderer::Geometry geometry = renderer.GeometryFor(m_view);
    if (geometry.mesh) Add(*geometry.mesh, geometry.matrix, renderer.material, renderer.sortingOrder);
}

void DrawList::Add(const Mesh& mesh, const Mat4& matrix, const Material& material, int sortingOrder) {
    if (!material || mesh.Data().triangles.empty()) return;
    const Bounds bounds = mesh.LocalBounds().Transformed(matrix);
    if (!CanSee(bounds)) return;
    const float depth = Dot(bounds.Center() - m_view.position, m_view.Forward());
    const int queue = material.Queue();
    // Draw sorts upwards, so far transparent things need the smaller key: depths 2 and 7 become -2
    // and -7, and 7 is drawn first.
    m_items.push_back({&mesh, &material, matrix, {queue, sortingOrder}, queue < kTransparentQueue ? depth : -depth});
}

bool DrawList::CanSee(const Bounds& bounds) const {
    const Vec3 reach = bounds.Size() / 2.0f + kCullMargin;
    // Written so that bounds that are not numbers fail, and never reach the sort.
    return std::ranges::all_of(m_planes, [&](const Vec4& plane) {
        // Tests the corner that lies furthest along the normal. For the plane x >= 0, a box of
        // width 1 centred at x = -1 reaches 0.75 with the margin, and -1 + 0.75 is negative, so it
        // is culled.
        return Dot(plane, Vec4(bounds.Center(), 1)) + Dot(glm::abs(Vec3(plane)), reach) >= 0;
    });
}

void DrawList::Draw() {
    std::ranges::stable_sort(m_items, {}, [](const Item& item) { return std::pair(item.rank, item.depthOrder); });
    Gpu::Get().SetViewport(m_view.viewport);
    for (auto first = m_items.begin(); first != m_items.end();) {
        const auto end = std::find_if(first, m_items.end(), [&](const Item& item) { return item.rank != first->rank; });
        DrawRank({first, end});
        first = end;
    }
}

std::optional<Rect> DrawList::CoveredPixels() const {
    std::optional<Bounds> clip;
    for (const Item& item : m_items) {
        const Bounds& tight = item.mesh->LocalBounds();
        const Bounds loose{tight.min - kCullMargin, tight.max + kCullMargin};
        const Bounds box = loose.Transformed(m_view.viewProjection * item.matrix);
        if (!clip) clip = box;
        clip->Include(box);
    }
    if (!clip) return std::nullopt;
    const auto toPixels = [this](const Vec3& point) {
        // Clip space runs from -1 to 1: in a viewport 800 wide and centred at 400, a clip x of
        // -0.5 lands on pixel 200.
        return m_view.viewport.Center() + glm::clamp(Vec2(point), -1.0f, 1.0f) * m_view.viewport.Size() / 2.0f;
    };
    return Rect::FromCorners(toPixels(clip->min), toPixels(clip->max));
}

void DrawList::DrawRank(std::span<const Item> items) const {
    Gpu& device = Gpu::Get();
    // Blending builds on what is already behind, so each transparent item finishes all its passes
    // before a nearer one starts.
    if (items.front().rank.first >= kTransparentQueue) {
        for (const Item& item : items) device.DrawAllPasses({*item.mesh, *item.material, m_view, item.matrix});
        return;
    }
    // Pass by pass: the program seldom changes, and most of each outline is already hidden when its turn comes.
    size_t passes = 0;
    for (const Item& item : items) passes = std::max(passes, item.material->GetShader()->passes.size());
    for (size_t pass = 0; pass < passes; ++pass) {
        for (const Item& item : items) device.Draw({*item.mesh, *item.material, m_view, item.matrix}, pass);
    }
}

}  // namespace smudgery
