#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace smudgery {

/// Looks along its object's forward axis. Every enabled camera draws each frame, those of lower order first.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The first enabled camera tagged "MainCamera", or else the first enabled one that draws to the screen.
    static Ref<Camera> Main();
    /// The enabled ones, in the order in which they draw.
    static std::vector<Ref<Camera>> All();

    /// x and y in pixels from the bottom left; z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    /// The viewport in pixels.
    Rect PixelRect() const;
    float Aspect() const;
    View CurrentView() const;

    /// Draws into the target texture now, enabled or not.
    void Render();

    /// Vertical.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half of the height that an orthographic camera shows.
    float orthographicSize = 5;
    float nearPlane = 0.3f;
    float farPlane = 300;
    /// In shares of the screen.
    Rect viewport{0, 0, 1, 1};
    int order = 0;
    LayerMask layers = LayerMask::All();
    /// Without one the camera draws over the picture so far.
    std::optional<Color> clearColor = kBlack;
    /// Null for the screen.
    RenderTexturePtr target;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half of the width and height seen at that distance.
    Vec2 HalfExtentAt(float distance) const;
};

}  // namespace smudgery
