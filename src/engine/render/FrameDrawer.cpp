/*
 * Draws whole frames from the scene as it stands. GatherScene runs the preparations and collects
 * the renderers, then cameras with a texture draw, then those of the screen, and the overlays come
 * last. The screen's cameras draw either straight into the given framebuffer or into a smaller
 * scene target that is stretched over it. The renderer pointers are only good for the frame that
 * gathered them.
 */
#include "engine/render/FrameDrawer.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/scene/Scene.h"

namespace smudgery {

void FrameDrawer::DrawToWindow(bool smooth, float sceneScale, const std::function<void()>& showLast) {
    if (smooth) {
        // The whole frame is drawn off screen first, so the window still holds the last one when
        // showLast runs; only the copy touches it.
        SmoothTarget& target = DrawSmoothFrame();
        showLast();
        target.CopyToWindow();
    } else {
        m_smoothTarget.reset();
        DrawFrame(0, sceneScale, showLast);
    }
}

Picture FrameDrawer::Capture() { return DrawSmoothFrame().Read(); }

void FrameDrawer::DrawCameraAlone(const Camera& camera) {
    GatherScene();
    camera.target->BindAsTarget(true);
    DrawCamera(camera);
}

SmoothTarget& FrameDrawer::DrawSmoothFrame() {
    // Kept between frames, and made anew only when the screen's size has changed.
    if (!m_smoothTarget || m_smoothTarget->Size() != Screen::Size()) m_smoothTarget.emplace(Screen::Size());
    DrawFrame(m_smoothTarget->Framebuffer());
    return *m_smoothTarget;
}

void FrameDrawer::DrawFrame(unsigned framebuffer, float sceneScale, const std::function<void()>& beforeTarget) {
    Gpu& device = Gpu::Get();
    device.stats = {};
    GatherScene();

    const std::vector<Ref<Camera>> cameras = Camera::All();
    // Textures are filled before the screen's cameras draw, so that materials showing them there
    // get this frame's picture.
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->target) continue;
        camera->target->BindAsTarget(true);
        DrawCamera(*camera);
    }

    const Vec2 shrink = BindSceneTarget(framebuffer, sceneScale, beforeTarget);
    // A scissor left by an earlier camera would also confine the clear, and leave old pixels
    // around it.
    device.SetScissor(std::nullopt);
    device.Clear(kBlack);
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->target) DrawCamera(*camera, shrink);
    }
    if (m_sceneTarget) {
        // The driver draws the scene's pixels while the target's last picture is dealt with.
        glFlush();
        if (beforeTarget) beforeTarget();
        m_sceneTarget->StretchOnto(framebuffer, Screen::Size());
    }
    // The scene may have gone into a smaller target; the overlays need the full-size one.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    DrawOverlays();

    lastStats = device.stats;
    if (const GLenum error = glGetError()) Log::Error("drawing raised the OpenGL error {:#x}", error);
}

Vec2 FrameDrawer::BindSceneTarget(unsigned framebuffer, float sceneScale, const std::function<void()>& beforeTarget) {
    const Vec2i screen = Screen::Size();
    // A screen of 1920 by 1080 at 0.85 gives 1632 by 918. The clamp keeps at least one pixel a
    // side, however small the share.
    const Vec2i size = glm::clamp(Vec2i(glm::round(Vec2(screen) * sceneScale)), Vec2i(1), screen);
    if (size == screen) {
        m_sceneTarget.reset();
        if (beforeTarget) beforeTarget();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return Vec2(1);
    }
    if (!m_sceneTarget || m_sceneTarget->Size() != size) m_sceneTarget.emplace(size);
    glBindFramebuffer(GL_FRAMEBUFFER, m_sceneTarget->Framebuffer());
    // Taken from the rounded size rather than from sceneScale, so that viewports fit the target's
    // real pixels.
    return Vec2(size) / Vec2(screen);
}

void FrameDrawer::GatherScene() {
    // Preparations come before the walk, so that what they change in the scene is seen in this
    // same frame.
    for (const auto& prepare : preparations) prepare();

    std::vector<const SceneObject*> skipped;
    for (const Ref<Component>& owner : hiddenFromCameras) {
        if (owner) skipped.push_back(&owner->Object());
    }
    m_renderers.clear();
    for (const Ref<SceneObject>& root : Scene::Roots()) CollectRenderers(*root, m_renderers, skipped);
    m_staticBatches.Absorb(m_renderers);
}

void FrameDrawer::DrawCamera(const Camera& camera, Vec2 shrink) {
    View view = camera.CurrentView();
    view.viewport = Rect::FromCorners(view.viewport.Min() * shrink, view.viewport.Max() * shrink);
    Gpu& device = Gpu::Get();
    // Clearing ignores the viewport and heeds only the scissor; without it, a camera with part of
    // the screen would wipe the others' pictures.
    device.SetScissor(camera.viewport == Rect{0, 0, 1, 1} ? std::nullopt : std::optional(view.viewport));
    device.Clear(camera.clearColor);

    DrawList list(view);
    m_staticBatches.AddTo(list, camera.layers);
    for (Renderer* renderer : m_renderers) {
        if (camera.layers.Has(renderer->Object().Layer())) list.Add(*renderer);
    }
    list.Draw();
}

void FrameDrawer::DrawOverlays() {
    OverlayPainter painter(Screen::Size());
    for (const auto& overlay : overlays) {
        overlay(painter);
        painter.Flush();
    }
}

}  // namespace smudgery
