/*
 * Turns outlines into contours, whose points carry normals, and into triangles. ContourThrough
 * puts a closed outline in counter-clockwise order so that its normals point outwards; CutCorners
 * rounds an outline, and Triangulate fills one by cutting off ears. The sign of Wedge, positive
 * for a left turn, settles both direction and ears. Triangulate does not reorder its polygon,
 * which has to run counter-clockwise already.
 */
#include "engine/render/shapes/Contour.h"

namespace smudgery {
namespace {

constexpr float kSharpestSmoothCorner = 42;
constexpr float kSamePoint = 1e-5f;

float Wedge(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool IsClockwise(std::span<const Vec2> polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) area += Wedge(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area < 0;
}

// Points to the right of the edge: (0, 0) to (1, 0) gives (0, -1), which is outwards when the
// outline runs counter-clockwise.
Vec2 NormalOf(Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); }

bool IsEar(std::span<const Vec2> polygon, const std::vector<int>& left, const std::array<int, 3>& corners) {
    const Vec2 a = polygon[corners[0]], b = polygon[corners[1]], c = polygon[corners[2]];
    // Straight corners count as ears too, so that points along a side get used up. Points equal to
    // a corner are skipped, or a repeated point would block the ear it lies on.
    return Wedge(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](int index) {
               const Vec2 p = polygon[index];
               return p != a && p != b && p != c && Wedge(b - a, p - a) >= 0 && Wedge(c - b, p - b) >= 0 &&
                      Wedge(a - c, p - c) >= 0;
           });
}

}  // namespace

Vec2 UnitAt(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

// Adds one point more than there are steps, both ends included; there must be at least 1 step, as
// it divides.
void AddArc(Contour& contour, Vec2 center, Vec2 radii, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 unit = UnitAt(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        const bool isPoint = radii.x <= 0 || radii.y <= 0;
        // An ellipse's normal is the unit vector divided by the radii, not the direction from the
        // centre. A zero radius rules out that division, so the direction serves instead.
        contour.push_back({center + unit * radii, isPoint ? unit : Normalized(unit / radii)});
    }
}

Contour ContourThrough(std::vector<Vec2> points, bool closed) {
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (closed && points.size() > 1 && points.front() == points.back()) points.pop_back();
    if (closed && IsClockwise(points)) std::ranges::reverse(points);

    Contour contour;
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        Vec2 before = NormalOf(points[(i + count - 1) % count], points[i]);
        Vec2 after = NormalOf(points[i], points[(i + 1) % count]);
        if (!closed && i == 0) before = after;
        if (!closed && i == count - 1) after = before;
        // A square's corners turn by 90 degrees, over 42, and become two points in one place with
        // a normal for each side, which keeps the edge hard; a regular 12-gon turns by 30 and gets
        // one blended normal.
        if (Angle(before, after) <= kSharpestSmoothCorner) {
            contour.push_back({points[i], Normalized(before + after)});
        } else {
            contour.insert(contour.end(), {{points[i], before}, {points[i], after}});
        }
    }
    return contour;
}

std::vector<Vec2> CutCorners(std::vector<Vec2> points, int times, bool closed) {
    for (; times > 0 && points.size() > 2; --times) {
        std::vector<Vec2> cut;
        const size_t count = points.size();
        for (size_t i = 0; i < count; ++i) {
            if (!closed && (i == 0 || i == count - 1)) {
                cut.push_back(points[i]);
                continue;
            }
            // The corner gives way to a point a quarter of the way to each neighbour: (0, 0)
            // beside (4, 0) gives (1, 0).
            cut.push_back(Lerp(points[i], points[(i + count - 1) % count], 0.25f));
            cut.push_back(Lerp(points[i], points[(i + 1) % count], 0.25f));
        }
        points = std::move(cut);
    }
    return points;
}

std::vector<int> Triangulate(std::span<const Vec2> polygon) {
    std::vector<int> left;
    for (size_t i = 0; i < polygon.size(); ++i) {
        if (Distance(polygon[i], polygon[(i + 1) % polygon.size()]) > kSamePoint) left.push_back(static_cast<int>(i));
    }
    std::vector<int> triangles;
    // A polygon that crosses itself runs out of ears, and is left partly open.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        at %= left.size();
        const std::array corners{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        if (IsEar(polygon, left, corners)) {
            triangles.insert(triangles.end(), corners.begin(), corners.end());
            left.erase(left.begin() + static_cast<ptrdiff_t>(at));
            misses = 0;
        } else {
            ++misses;
        }
        // After a cut the next corner has slid into this place, so this step passes over it and
        // the cuts spread around the polygon.
        ++at;
    }
    return triangles;
}

}  // namespace smudgery
