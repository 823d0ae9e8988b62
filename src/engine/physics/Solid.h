#pragma once

#include <optional>

#include "engine/math/Geometry.h"

namespace smudgery {

/// A solid in world space: a box, grown by a radius. A sphere is a grown point and a capsule a grown line.
struct Solid {
    struct Surface {
        Vec3 point;
        /// Points out of the shape.
        Vec3 normal;
        /// From the point that was asked about, negative inside; for a cast, how far it went.
        float distance = 0;
    };

    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
    float radius = 0;

    bool IsSphere() const { return halfSize == Vec3(0); }
    Bounds WorldBounds() const;
    Surface NearestSurface(const Vec3& point) const;
    /// Where a sphere that moves along the ray, whose direction has length 1, first meets the shape. One that starts
    /// in touch meets it at distance 0, unless it moves along the surface or away from it.
    std::optional<Surface> Cast(const Ray& ray, float sphereRadius, float maxDistance) const;
};

}  // namespace smudgery
