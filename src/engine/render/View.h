#pragma once

#include "engine/math/Geometry.h"

namespace smudgery {

/// From where, and into which pixels, things are drawn.
struct View {
    /// Looks forward (+z) and shows `area` of the xy plane, `depth` units to either side of z = 0, in `viewport`.
    static View Orthographic(const Rect& area, float depth, const Rect& viewport);

    /// From world space to clip space.
    Mat4 viewProjection;
    Vec3 position;
    Quat rotation;
    Rect viewport;

    Vec3 Forward() const { return rotation * kForward; }
    /// x and y in pixels.
    Vec2 ToPixels(const Vec3& world) const;
};

}  // namespace smudgery
