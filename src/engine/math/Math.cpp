/*
 * Saturating conversion, spring easing and rotations built from angles, axes or directions.
 * Nothing is stored here; what easing needs from one call to the next is the velocity its caller
 * holds. Degrees become radians on the way into glm and are turned back on the way out. A
 * direction too short to normalize becomes the zero vector, and the functions that build rotations
 * test for it.
 */
#include "engine/math/Math.h"

#include <limits>

namespace smudgery {
namespace {

float WrapDegrees(float radians) {
    const float degrees = Repeat(radians * kRadToDeg, 360);
    // A tiny negative angle can round up to 360 itself in Repeat, so the last sliver becomes 0 to
    // keep the result below 360.
    return degrees > 359.9999f ? 0 : degrees;
}

}  // namespace

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    // Casting a double outside int's range is undefined, so the clamp has to come first.
    return static_cast<int>(Clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float seconds) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * seconds);
    const Vec3 offset = current - target;
    // This is the exact solution of the spring over the whole step, not an approximation by small
    // steps, so long frames stay stable.
    const Vec3 drift = (velocity + stiffness * offset) * seconds;
    const Vec3 remaining = (offset + drift) * decay;
    if (Dot(offset, remaining) < 0) {  // It would overshoot.
        velocity = {};
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return target + remaining;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
    Vec3 velocity3(velocity, 0, 0);
    const Vec3 result = SmoothDamp({current, 0, 0}, {target, 0, 0}, velocity3, smoothTime, seconds);
    velocity = velocity3.x;
    return result.x;
}

Quat Euler(const Vec3& degrees) {
    return glm::angleAxis(degrees.y * kDegToRad, kUp) * glm::angleAxis(degrees.x * kDegToRad, kRight) *
           glm::angleAxis(degrees.z * kDegToRad, kForward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so x lies within 90 degrees of level: Euler(100, 0, 0) comes back
    // as (80, 180, 180), the same rotation.
    const float x = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, turns about y and z are the same turn.
    if (level < 1e-4f) return {x, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {x, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalized(Cross(up, z));
    if (x == Vec3()) x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(Cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

float Angle(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding may
    // push the product past 1, where acos gives NaN.
    return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * kRadToDeg;
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace smudgery
