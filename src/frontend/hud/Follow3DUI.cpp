/*
 * Moves objects after their targets, late in the frame. Follow3DUI projects a point in the world
 * onto the screen and, if limited to it, clamps the marker to the view and turns it outward;
 * FollowTransform copies a position, at once or by easing.
 */
#include "frontend/hud/Follow3DUI.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace smudgery {

static const Registration<Follow3DUI, FollowTransform> registration;

static constexpr float kTurnRate = 2;

void Follow3DUI::Describe(Schema<Follow3DUI>& schema) {
    schema.Field("m_followTransform", &Follow3DUI::m_followTransform)
        .Field("m_upModifier", &Follow3DUI::m_upModifier)
        .Field("m_asignedCamera", &Follow3DUI::m_asignedCamera)
        .Field("m_limitToScreen", &Follow3DUI::m_limitToScreen);
}

void Follow3DUI::OnLateFrame() {
    if (!m_followTransform || !m_asignedCamera) return;
    const Vec3 projected = m_asignedCamera->WorldToScreenPoint(m_followTransform->Position() + kUp * m_upModifier);
    Vec2 point(projected);
    if (m_limitToScreen) {
        const Rect view = m_asignedCamera->PixelRect();
        if (projected.z < 0) {
            // What lies behind the camera is projected mirrored, and is never in view.
            point = view.Center() - Normalized(point - view.Center()) * Length(view.Size());
        }
        // A point behind the camera was pushed a whole diagonal away from the centre, so the clamp
        // is sure to bring it to an edge.
        const Vec2 onScreen = glm::clamp(point, view.Min(), view.Max());
        const Vec2 outward = onScreen - view.Center();
        // Upright while in view. At the middle of the right edge the arctangent is 0, so a turn of
        // 90 degrees swings the lower end to the right.
        const Quat wanted = onScreen == point ? Quat() : Euler(0, 0, 90 + std::atan2(outward.y, outward.x) * kRadToDeg);
        // Only the turn is eased; the position follows at once.
        Object().SetRotation(Lerp(Object().Rotation(), wanted, Time::Delta() * kTurnRate));
        point = onScreen;
    }
    Object().SetPosition(Vec3(point, 0));
}

void FollowTransform::Describe(Schema<FollowTransform>& schema) {
    schema.Field("m_target", &FollowTransform::m_target)
        .Field("m_offset", &FollowTransform::m_offset)
        .Field("m_lerp", &FollowTransform::m_lerp)
        .Field("m_lerpValue", &FollowTransform::m_lerpValue);
}

void FollowTransform::OnLateFrame() {
    if (!m_target) return;
    const Vec3 wanted = m_target->Position() + m_offset;
    // With m_lerpValue at 0.9, a gap of 10 shrinks to 1 in one frame and to 0.1 in the next,
    // however long the frames are.
    Object().SetPosition(m_lerp ? Lerp(Object().Position(), wanted, m_lerpValue) : wanted);
}

}  // namespace smudgery
