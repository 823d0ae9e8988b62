#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Drawing.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/StaticBatches.h"
#include "engine/render/gpu/SceneTarget.h"
#include "engine/render/gpu/SmoothTarget.h"

namespace smudgery {

class Camera;

/// The service behind Drawing. It finds the renderers by walking the scene, so they cost nothing until a frame is
/// drawn.
class FrameDrawer {
public:
    /// `showLast` is called once, right before the frame's first drawing into the window, which still holds the last
    /// frame then: everything that can be drawn elsewhere is in the driver's hands by that time.
    void DrawToWindow(bool smooth, float sceneScale, const std::function<void()>& showLast);
    Picture Capture();
    void DrawCameraAlone(const Camera& camera);

    std::vector<std::function<void()>> preparations;
    std::vector<std::function<void(OverlayPainter&)>> overlays;
    std::vector<Ref<Component>> hiddenFromCameras;
    DrawStats lastStats;

private:
    SmoothTarget& DrawSmoothFrame();
    /// With the cameras that draw to the screen at `sceneScale` of each side, and the overlays at full size.
    /// `beforeTarget`, when given, is called right before the first drawing into `framebuffer`.
    void DrawFrame(unsigned framebuffer, float sceneScale = 1, const std::function<void()>& beforeTarget = {});
    /// Binds the framebuffer that the cameras of the screen draw into, and returns how it shrinks the screen.
    Vec2 BindSceneTarget(unsigned framebuffer, float sceneScale, const std::function<void()>& beforeTarget);
    void GatherScene();
    /// Into the target that is bound, whose pixels are `shrink` times those of the camera's own target.
    void DrawCamera(const Camera& camera, Vec2 shrink = Vec2(1));
    void DrawOverlays();

    std::vector<Renderer*> m_renderers;
    StaticBatches m_staticBatches;
    std::optional<SmoothTarget> m_smoothTarget;
    std::optional<SceneTarget> m_sceneTarget;
};

}  // namespace smudgery
