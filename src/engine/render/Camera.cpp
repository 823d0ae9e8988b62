/*
 * Converts between world and screen for a camera placed by its scene object, and keeps the list of
 * enabled cameras. Points, rays and the projection all build on HalfExtentAt, the half size of the
 * view at a distance, and on PixelRect, the part of the target or screen that is drawn to. Cameras
 * join the list when enabled and leave it when disabled, so Main and All find no others.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/Schema.h"
#include "engine/core/Service.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/Screen.h"

namespace smudgery {
namespace {

const Registration<Camera> registration;

struct EnabledCameras {
    std::vector<Ref<Camera>> list;
};

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("fieldOfView", &Camera::fieldOfView).Field("orthographic", &Camera::orthographic);
    schema.Field("orthographicSize", &Camera::orthographicSize);
    schema.Field("nearPlane", &Camera::nearPlane).Field("farPlane", &Camera::farPlane);
    schema.Field("viewport", &Camera::viewport).Field("order", &Camera::order);
    schema.Field("layers", &Camera::layers).Field("clearColor", &Camera::clearColor);
}

// The first enabled camera with the tag wins, even if it has a target. Failing that it is the
// first one that draws to the screen, or null.
Ref<Camera> Camera::Main() {
    Ref<Camera> untagged;
    for (const Ref<Camera>& camera : Service<EnabledCameras>().list) {
        if (camera->Object().HasTag("MainCamera")) return camera;
        if (!untagged && !camera->target) untagged = camera;
    }
    return untagged;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = Service<EnabledCameras>().list;
    // Stable, so cameras of equal order stay in the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
    return cameras;
}

void Camera::OnEnable() { Service<EnabledCameras>().list.emplace_back(this); }

void Camera::OnDisable() {
    std::erase_if(Service<EnabledCameras>().list, [this](const Ref<Camera>& other) { return other.Id() == Id(); });
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 local = Inverse(Object().Rotation()) * (world - Object().Position());
    const Rect pixels = PixelRect();
    const Vec2 extent = HalfExtentAt(local.z);
    // In perspective the view shrinks to nothing at the camera's own depth, which would divide by
    // zero. Behind the camera the extent turns negative and mirrors the point, so callers need to
    // look at z.
    if (extent.x == 0 || extent.y == 0) return {pixels.Center(), local.z};
    return {pixels.Center() + Vec2(local) / extent * pixels.Size() / 2.0f, local.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Rect pixels = PixelRect();
    // Undoes WorldToScreenPoint: in a view 800 pixels wide, x = 600 is 200 from the center and
    // gives a share of 0.5. The lower limit prevents division by zero in an empty view.
    const Vec2 share = (Vec2(screen) - pixels.Center()) / glm::max(pixels.Size(), Vec2(1)) * 2.0f;
    return Object().Position() + Object().Rotation() * Vec3(share * HalfExtentAt(screen.z), screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 start = ScreenToWorldPoint({screen, nearPlane});
    // Two points at different depths give the direction for both projections: they spread apart in
    // perspective and lie straight ahead in orthographic.
    return {start, Normalized(ScreenToWorldPoint({screen, nearPlane + 1}) - start)};
}

Rect Camera::PixelRect() const {
    const Vec2 size(target ? target->Size() : Screen::Size());
    return Rect::FromCorners(viewport.Min() * size, viewport.Max() * size);
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return std::max(pixels.width, 1.0f) / std::max(pixels.height, 1.0f);
}

View Camera::CurrentView() const {
    const Vec2 half = HalfExtentAt(nearPlane);
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearPlane, farPlane);
    const Vec3 position = Object().Position();
    const Quat rotation = Object().Rotation();
    // The inverse of the object's pose, with its scale left out so that it can't distort the view.
    const Mat4 fromWorld = Compose(Inverse(rotation) * -position, Inverse(rotation), Vec3(1));
    return {projection * fromWorld, position, rotation, PixelRect()};
}

void Camera::Render() {
    if (!target) throw std::logic_error("the camera '" + Object().Path() + "' has no target texture to draw into");
    Service<FrameDrawer>().DrawCameraAlone(*this);
}

Vec2 Camera::HalfExtentAt(float distance) const {
    // The field of view is the vertical one, and the width follows from the aspect. At 90 degrees,
    // distance 3 and aspect 2 the half extent is (6, 3).
    return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2));
}

}  // namespace smudgery
