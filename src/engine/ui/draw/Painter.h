#pragma once

#include "engine/ui/CanvasItem.h"
#include "engine/ui/draw/FlatMesh.h"

namespace smudgery {

/// Puts the triangles of one object's graphics on the screen: moved, faded, greyed and clipped as the object is.
class Painter {
public:
    Painter(OverlayPainter& overlay, const CanvasItem& item);
    /// For triangles that are in screen pixels already.
    explicit Painter(OverlayPainter& overlay) : m_overlay(overlay) {}

    /// Draws the graphics of an item, or its figure.
    static void Paint(OverlayPainter& overlay, const CanvasItem& item);

    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    /// How far the object's own control is pushed down; the painter moves everything by that.
    float OwnSink() const;

    void Draw(FlatMesh mesh, const TexturePtr& texture = nullptr, const Material* material = nullptr);

private:
    OverlayPainter& m_overlay;
    CanvasItem m_item;
    Mat4 m_toScreen;
    float m_pixelsPerUnit = 1;
};

}  // namespace smudgery
