#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace smudgery {

/// A point of a line that runs anticlockwise about the solid. A sharp corner is two of them in one place.
struct ContourPoint {
    Vec2 position;
    /// Outward.
    Vec2 normal;
};

using Contour = std::vector<ContourPoint>;

/// The unit vector so many degrees anticlockwise from +x.
Vec2 UnitAt(float degrees);

/// Adds `steps` + 1 points of an ellipse; the angles are those of UnitAt.
void AddArc(Contour& contour, Vec2 center, Vec2 radii, float from, float to, int steps);

/// Gentle corners are shaded smoothly and the others stay sharp. A closed contour may be given either way round.
Contour ContourThrough(std::vector<Vec2> points, bool closed);

/// Cuts every corner off, so many times over.
std::vector<Vec2> CutCorners(std::vector<Vec2> points, int times, bool closed);

/// Anticlockwise triangles that fill an anticlockwise polygon; a point may repeat the one before it.
std::vector<int> Triangulate(std::span<const Vec2> polygon);

}  // namespace smudgery
