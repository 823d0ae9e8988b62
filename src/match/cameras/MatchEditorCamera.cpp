/*
 * Flies a camera by way of a separate target object. Input moves and turns the target, and the
 * camera then eases toward it, so that jerky input looks smooth. A slow sway is added on the way
 * to the camera and never written to the target, so it can't build up there.
 */
#include "match/cameras/MatchEditorCamera.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace smudgery {
namespace {

const Registration<MatchEditorCamera> registration;

// Degrees a second, for each pixel that the mouse moves in a frame.
constexpr float kYawRate = 20;
constexpr float kPitchRate = -15;
constexpr float kHurryFactor = 3;

float Axis(Key negative, Key positive) {
    return static_cast<float>(Input::KeyHeld(positive) - Input::KeyHeld(negative));
}

}  // namespace

void MatchEditorCamera::Describe(Schema<MatchEditorCamera>& schema) {
    schema.Field("swimAmount", &MatchEditorCamera::swimAmount)
        .Field("swimSpeed", &MatchEditorCamera::swimSpeed)
        .Field("smoothing", &MatchEditorCamera::smoothing)
        .Field("speed", &MatchEditorCamera::speed);
}

void MatchEditorCamera::OnFirstFrame() {
    targetTransform = SceneObject::Create("Camera Target");
    targetTransform->SetPosition(Object().Position());
    targetTransform->SetRotation(Object().Rotation());
}

void MatchEditorCamera::OnFrame() {
    TurnTarget();
    MoveTarget();
    // At a smoothing of 10 and a 0.02 s frame this is 0.2: a fifth of the gap is closed.
    const float follow = Time::Delta() * smoothing;
    Object().SetRotation(Slerp(Object().Rotation(), targetTransform->Rotation() * Sway(), follow));
    Object().SetPosition(LerpUnclamped(Object().Position(), targetTransform->Position(), follow));
}

void MatchEditorCamera::TurnTarget() {
    // Read in each frame, button or not, so that the view doesn't jump by the distance moved
    // before the press.
    const Vec2 moved = Input::MousePosition() - std::exchange(lastMousePosition, Input::MousePosition());
    if (!Input::KeyHeld(Key::MouseMiddle)) return;
    const Quat yaw = AngleAxis(moved.x * kYawRate * Time::Delta(), kUp);
    const Quat pitch = AngleAxis(moved.y * kPitchRate * Time::Delta(), kRight);
    // Yaw goes on the left, about the world's up axis, and pitch on the right, about the target's
    // own axis, so turning adds no roll.
    targetTransform->SetRotation(yaw * targetTransform->Rotation() * pitch);
}

void MatchEditorCamera::MoveTarget() {
    const Vec3 direction(Axis(Key::A, Key::D), 0, Axis(Key::S, Key::W));
    const float pace = Input::KeyHeld(Key::LeftShift) ? speed * kHurryFactor : speed;
    targetTransform->Translate(targetTransform->Rotation() * direction * (pace * Time::Delta()));
}

Quat MatchEditorCamera::Sway() const {
    // Two sines add up to between -2 and 2, so a swimAmount of 0.5 gives at most 1 degree about
    // each axis.
    const auto wave = [t = Time::Now() * swimSpeed](float fast, float slow) {
        return std::sin(fast * t) + std::sin(slow * t);
    };
    return Euler(Vec3(wave(2.17f, 0.73f), wave(2.73f, 1.17f), wave(3.17f, 1.31f)) * swimAmount);
}

}  // namespace smudgery
