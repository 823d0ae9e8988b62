/*
 * Draws one canvas item: Paint skips what can't be seen, then lets each enabled graphic of the
 * object build its mesh and hand it back to Draw. Draw takes the mesh from the object's space to
 * the screen, applies the item's alpha and greying, and passes it to the overlay with the item's
 * clip. A figure's subtree is drawn after the graphics.
 */
#include "engine/ui/draw/Painter.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Control.h"

namespace smudgery {
namespace {

/// How far a graphic may reach past its rectangle, as a text without bounds does; in canvas units.
constexpr float kOverhang = 200;
/// How far figures may reach in front of the canvas and behind it, in canvas units.
constexpr float kFigureDepth = 4000;
// Graphics divide by the scale to get a pixel's length, which would explode near zero.
constexpr float kSmallestScale = 1e-3f;

// Dims the brightness to 0.8 with a bluish tint: white becomes (0.8, 0.8, 0.92).
Color Greyed(const Color& color) {
    const float light = 0.8f * (0.3f * color.r + 0.59f * color.g + 0.11f * color.b);
    return {light, light, std::min(light * 1.15f, 1.0f), color.a};
}

}  // namespace

Painter::Painter(OverlayPainter& overlay, const CanvasItem& item)
    : m_overlay(overlay), m_item(item), m_toScreen(item.object->LocalToWorld()) {
    // The sink is in canvas units, but the matrix's translation is in pixels.
    m_toScreen[3].y -= item.sink * Canvas::scaleFactor();
    // The longer axis counts, so an object squashed in one direction keeps its detail.
    m_pixelsPerUnit = std::max(Length(Vec2(m_toScreen[0])), Length(Vec2(m_toScreen[1])));
}

void Painter::Paint(OverlayPainter& overlay, const CanvasItem& item) {
    if (item.alpha <= 0 || !item.IsInView(kOverhang * Canvas::scaleFactor())) return;
    Painter painter(overlay, item);
    if (painter.PixelsPerUnit() < kSmallestScale) return;
    for (const auto& component : item.object->Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsEnabled()) graphic->Paint(painter, item.area);
    }
    if (item.isFigure) {
        const Rect screen = Rect::FromCorners({}, Screen::Size());
        overlay.DrawSubtree(*item.object, View::Orthographic(screen, kFigureDepth * Canvas::scaleFactor(), screen),
                            item.clip);
    }
}

float Painter::OwnSink() const { return m_item.control ? m_item.control->Sink() : 0; }

void Painter::Draw(FlatMesh mesh, const TexturePtr& texture, const Material* material) {
    if (mesh.triangles.empty()) return;
    // The mesh is the painter's own copy, so it can be changed in place.
    for (OverlayVertex& vertex : mesh.vertices) {
        vertex.position = MultiplyPoint(m_toScreen, Vec3(vertex.position, 0));
        vertex.color.a = Clamp01(vertex.color.a) * m_item.alpha;
        if (m_item.greyed) vertex.color = Greyed(vertex.color);
    }
    m_overlay.DrawTriangles(mesh.vertices, mesh.triangles, texture, material, m_item.clip);
}

}  // namespace smudgery
