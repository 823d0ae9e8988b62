#pragma once

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace smudgery {

// Vectors start as zero, rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Unlike std::clamp this accepts min > max, and lets `min` win.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : (value > max ? max : value);
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// Wraps `value` into [0, length].
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

/// The shortest turn from one angle to another, in [-180, 180].
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

/// Conversions to int saturate, and give 0 for a value that is not a number.
int TruncateToInt(double value);
inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }

template <glm::length_t N>
using Vector = glm::vec<N, float>;

template <glm::length_t N>
float Dot(const Vector<N>& a, const Vector<N>& b) {
    return glm::dot(a, b);
}

template <glm::length_t N>
float SqrLength(const Vector<N>& v) {
    return glm::dot(v, v);
}

template <glm::length_t N>
float Length(const Vector<N>& v) {
    return std::sqrt(SqrLength(v));
}

template <glm::length_t N>
float Distance(const Vector<N>& a, const Vector<N>& b) {
    return Length(a - b);
}

/// Zero for a vector too short to have a direction.
template <glm::length_t N>
Vector<N> Normalized(const Vector<N>& v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vector<N>(0);
}

template <glm::length_t N>
Vector<N> ClampLength(const Vector<N>& v, float max) {
    return SqrLength(v) > max * max ? Normalized(v) * max : v;
}

template <glm::length_t N>
Vector<N> MoveTowards(const Vector<N>& from, const Vector<N>& to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

/// The unsigned angle between two vectors; 0 when either is zero.
template <glm::length_t N>
float Angle(const Vector<N>& a, const Vector<N>& b) {
    const float lengths = Length(a) * Length(b);
    return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

inline Vec3 Cross(const Vec3& a, const Vec3& b) { return glm::cross(a, b); }
inline Vec3 Reflect(const Vec3& direction, const Vec3& normal) { return glm::reflect(direction, normal); }
inline Vec3 WithY(const Vec3& v, float y) { return {v.x, y, v.z}; }
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

/// Eases toward `target` like a critically damped spring; `velocity` carries over between calls.
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float seconds);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds);

/// Turns about z, then x, then y. A positive turn about y takes forward toward right.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// The identity for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
inline Quat Inverse(const Quat& rotation) { return glm::conjugate(rotation); }
float Angle(const Quat& a, const Quat& b);
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// The matrix that scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);
inline Vec3 MultiplyPoint(const Mat4& matrix, const Vec3& point) { return Vec3(matrix * Vec4(point, 1)); }

}  // namespace smudgery
