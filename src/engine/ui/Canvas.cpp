/*
 * Fits the root rectangle of an interface to the screen, whose size is read afresh on each call,
 * and converts points between pixels and canvas units measured from the middle of the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/Schema.h"
#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

namespace smudgery {
namespace {

const Registration<Canvas> registration;

constexpr float kLongSide = 1920;
constexpr float kShortSide = 1080;

Vec2 ScreenMiddle() { return Vec2(Screen::Size()) / 2.0f; }

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) { schema.Field("order", &Canvas::m_order); }

float Canvas::scaleFactor() {
    const Vec2 screen = Screen::Size();
    // Long side is compared with long side, so turning the screen keeps the factor: 2400x1080 and
    // 1080x2400 both give min(1.25, 1) = 1.
    return std::min(std::max(screen.x, screen.y) / kLongSide, std::min(screen.x, screen.y) / kShortSide);
}

bool Canvas::IsUpright() { return Screen::IsPortrait(); }

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) { return (screenPoint - ScreenMiddle()) / scaleFactor(); }

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) { return canvasPoint * scaleFactor() + ScreenMiddle(); }

Vec2 Canvas::size() const { return Vec2(Screen::Size()) / scaleFactor(); }

void Canvas::Place() {
    SceneObject& object = Object();
    const Vec3 middle(ScreenMiddle(), 0);
    const Vec3 scale(scaleFactor());
    if (object.Position() == middle && object.Scale() == scale) return;
    const Ref<SceneObject> parent = object.Parent();
    // Divided by the parent's scale, so that the resulting world scale is `scale` whatever the
    // canvas hangs under.
    object.SetLocalScale(parent ? scale / parent->Scale() : scale);
    object.SetPosition(middle);
}

void Canvas::OnCreate() {
    Service<UiSystem>().Add(*this);
    Drawing::HideFromCameras(*this);
    PlaceSubtree();
}

}  // namespace smudgery
