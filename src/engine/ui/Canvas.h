#pragma once

#include "engine/ui/RectTransform.h"

namespace smudgery {

/// The root of a piece of interface: a rectangle that covers the screen, scaled so that at least 1920x1080 units
/// (1080x1920 upright) fit. Its subtree is drawn in child order, 3D figures included.
class Canvas : public RectTransform {
public:
    static void Describe(Schema<Canvas>& schema);

    /// Screen pixels to a canvas unit; the same for all canvases.
    static float scaleFactor();
    /// Whether the screen is taller than wide.
    static bool IsUpright();

    // Canvas points are canvas units from the middle of the screen.
    static Vec2 ScreenToCanvas(Vec2 screenPoint);
    static Vec2 CanvasToScreen(Vec2 canvasPoint);

    /// Higher is drawn later and touched first; equal ones go by the order of their creation.
    int order() const { return m_order; }

    Vec2 size() const override;
    void Place() override;

private:
    friend class UiSystem;

    void OnCreate() override;

    int m_order = 0;
};

}  // namespace smudgery
