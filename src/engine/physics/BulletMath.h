/*
 * Converts vectors between the engine's types and Bullet's, and rotations to Bullet's, whose
 * constructor takes w last.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Math.h"

namespace smudgery {

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace smudgery
