#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Drawing.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/StaticBatches.h"
#include "engine/render/gpu/SmoothTarget.h"

namespace smudgery {

class Camera;

/// The service behind Drawing. It finds the renderers by walking the scene, so they cost nothing until a frame is
/// drawn.
class FrameDrawer {
public:
    void DrawToWindow(bool smooth);
    Picture Capture();
    void DrawCameraAlone(const Camera& camera);

    std::vector<std::function<void()>> preparations;
    std::vector<std::function<void(OverlayPainter&)>> overlays;
    std::vector<Ref<Component>> hiddenFromCameras;
    DrawStats lastStats;

private:
    SmoothTarget& DrawSmoothFrame();
    void DrawFrame(unsigned framebuffer);
    void GatherScene();
    /// Into the target that is bound.
    void DrawCamera(const Camera& camera);
    void DrawOverlays();

    std::vector<Renderer*> m_renderers;
    StaticBatches m_staticBatches;
    std::optional<SmoothTarget> m_smoothTarget;
};

}  // namespace smudgery
