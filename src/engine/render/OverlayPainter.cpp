/*
 * Gathers overlay triangles into one mesh and hands it to the device when the texture, material or
 * scissor changes, when a scene subtree is drawn, or when Flush is called. The last Flush is up to
 * the caller, as nothing here sends the remaining triangles by itself.
 */
#include "engine/render/OverlayPainter.h"

#include "engine/render/DrawList.h"
#include "engine/render/gpu/Gpu.h"

namespace smudgery {

OverlayPainter::OverlayPainter(Vec2i screenSize) : m_defaultMaterial("UI") {
    const Rect screen = Rect::FromCorners(Vec2(0), Vec2(screenSize));
    m_view = View::Orthographic(screen, 1, screen);
}

void OverlayPainter::DrawTriangles(std::span<const OverlayVertex> vertices, std::span<const int> triangles,
                                   const TexturePtr& texture, const Material* material,
                                   const std::optional<Rect>& scissor) {
    if (texture != m_texture || material != m_material || scissor != m_scissor) {
        // Runs before the new state is stored, since Flush draws the held triangles with the old
        // one. Materials are compared by address.
        Flush();
        m_texture = texture;
        m_material = material;
        m_scissor = scissor;
    }
    MeshData& batch = m_batch.Edit();
    const int first = static_cast<int>(batch.positions.size());
    for (const OverlayVertex& vertex : vertices) {
        batch.positions.emplace_back(vertex.position, 0);
        batch.uvs.push_back(vertex.uv);
        batch.colors.push_back(vertex.color);
    }
    // Indexes count from the call's own first vertex, so with 4 vertices already held, index 0
    // becomes 4.
    for (const int index : triangles) batch.triangles.push_back(first + index);
}

void OverlayPainter::DrawSubtree(const SceneObject& root, const View& view, const std::optional<Rect>& scissor) {
    std::vector<Renderer*> renderers;
    CollectRenderers(root, renderers);
    DrawList list(view);
    for (Renderer* renderer : renderers) list.Add(*renderer);
    const std::optional<Rect> covered = list.CoveredPixels();
    if (!covered) return;

    // Puts the triangles held so far beneath the subtree.
    Flush();
    Gpu& device = Gpu::Get();
    device.SetScissor(covered);  // Clearing the whole screen for each figure would cost more than drawing it.
    device.Clear(std::nullopt);
    device.SetScissor(scissor);
    list.Draw();
}

void OverlayPainter::Flush() {
    if (m_batch.Data().triangles.empty()) return;
    Gpu& device = Gpu::Get();
    device.SetViewport(m_view.viewport);
    // Set each time, because DrawSubtree changes the device's scissor in between.
    device.SetScissor(m_scissor);
    ShaderValues overrides;
    if (m_texture) overrides.SetTexture("_MainTex", m_texture);
    device.DrawAllPasses({.mesh = m_batch,
                          .material = m_material ? *m_material : m_defaultMaterial,
                          .view = m_view,
                          .overrides = &overrides});
    m_batch.Clear();
}

}  // namespace smudgery
