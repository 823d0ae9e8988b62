/*
 * Small value types for upright rectangles, boxes and rays. A Rect stores a corner and a size,
 * while Bounds stores two opposite corners, so each works out the other form on request. The tests
 * for containment rely on sizes that aren't negative.
 */
#pragma once

#include "engine/math/Math.h"

namespace smudgery {

/// An upright rectangle; (x, y) is its corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // The far edges are outside, so a point on the border between two neighbours belongs to only
    // one of them.
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds FromCenter(const Vec3& center, const Vec3& size) {
        return {center - size / 2.0f, center + size / 2.0f};
    }

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    // Unlike a Rect, a box includes all of its faces.
    bool Contains(const Vec3& point) const { return ClosestPoint(point) == point; }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, min, max); }

    void Include(const Vec3& point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// The smallest box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    // `distance` counts in lengths of `direction`, so it is a true distance only when that has
    // length 1.
    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace smudgery
