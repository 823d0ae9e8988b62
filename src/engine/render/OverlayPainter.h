#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

namespace smudgery {

struct OverlayVertex {
    /// In screen pixels from the bottom left.
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Draws over the cameras' picture, in the order of the calls. Calls in a row with the same texture, material and
/// scissor are drawn in one go. A scissor is in screen pixels.
class OverlayPainter {
public:
    explicit OverlayPainter(Vec2i screenSize);

    /// The winding doesn't matter. A null texture is white. A null material is the shader "UI"; another one gets the
    /// texture as its "_MainTex" and must stay as it is until the overlay has returned.
    void DrawTriangles(std::span<const OverlayVertex> vertices, std::span<const int> triangles,
                       const TexturePtr& texture = nullptr, const Material* material = nullptr,
                       const std::optional<Rect>& scissor = std::nullopt);

    /// Draws the renderers and particles of an active subtree, whatever their layers, against a cleared depth buffer.
    void DrawSubtree(const SceneObject& root, const View& view, const std::optional<Rect>& scissor = std::nullopt);

    /// Draws what is still held back.
    void Flush();

private:
    View m_view;
    Material m_defaultMaterial;
    Mesh m_batch;
    TexturePtr m_texture;
    const Material* m_material = nullptr;
    std::optional<Rect> m_scissor;
};

}  // namespace smudgery
