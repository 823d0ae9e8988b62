/*
 * Builds the triangle lists from which flat graphics are drawn: quads, rounded boxes, rings and
 * cut pieces. Shapes are made of closed contours of vertices, joined pairwise by strips and filled
 * by a fan, and edges are smoothed by a strip one pixel wide whose outer or inner rim has no
 * alpha. Vertices and indices are only appended, and the helpers rely on that order: a fan takes
 * everything from its first vertex to the end of the list, and a strip works out its length from
 * two contours added back to back.
 */
#include "engine/ui/draw/FlatMesh.h"

namespace smudgery {
namespace {

// A radius beyond half the shorter side would make the corners overlap, so a 100 by 20 box with
// radius 30 gets 10.
float FittingRadius(const RoundedRect& shape) {
    return Clamp(shape.radius, 0.0f, std::min(shape.rect.width, shape.rect.height) / 2);
}

/// Enough to keep the edge within a quarter of a pixel of the true curve.
int CornerSteps(const RoundedRect& shape, float pixel) {
    // A chord's gap to its arc grows with the radius and shrinks with the square of the steps,
    // hence the root: 16 pixels of radius give 4.4, so 5 steps. The lower limit of 1 also keeps
    // AddContour from dividing by zero.
    return Clamp(CeilToInt(1.1f * std::sqrt(FittingRadius(shape) / pixel)), 1, 24);
}

OverlayVertex Between(const OverlayVertex& a, const OverlayVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

}  // namespace

// A negative distance grows the shape. One too large for it collapses the rectangle to its centre
// instead of turning it inside out.
RoundedRect RoundedRect::Inset(float distance) const {
    const Vec2 half = glm::max(rect.Size() / 2.0f - distance, Vec2(0));
    return {Rect::FromCorners(rect.Center() - half, rect.Center() + half),
            std::max(FittingRadius(*this) - distance, 0.0f)};
}

void FlatMesh::AddQuad(const Rect& area, const Rect& uv, const Color& bottom, const Color& top) {
    const int first = VertexCount();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        vertices.push_back(
            {area.Min() + area.Size() * corner, uv.Min() + uv.Size() * corner, corner.y > 0 ? top : bottom});
    }
    AddFan(first);
}

void FlatMesh::AddRounded(const RoundedRect& shape, const Color& bottom, const Color& top, float pixel) {
    const int steps = CornerSteps(shape, pixel);
    const int fringe = AddContour(shape.Inset(-pixel / 2), steps, bottom.WithAlpha(0), top.WithAlpha(0));
    // The body has to be the last contour added, or AddFan would run on into the fringe's
    // vertices.
    const int body = AddContour(shape.Inset(pixel / 2), steps, bottom, top);
    JoinContours(fringe, body);
    AddFan(body);
}

void FlatMesh::AddRing(const RoundedRect& shape, float width, const Color& color, float pixel) {
    const int steps = CornerSteps(shape, pixel);
    const Color faded = color.WithAlpha(0);
    const int outerFringe = AddContour(shape.Inset(-pixel / 2), steps, faded, faded);
    const int outer = AddContour(shape.Inset(pixel / 2), steps, color, color);
    // The band is never thinner than a pixel. Width 3 at pixel 1 puts the contours at -0.5, 0.5,
    // 2.5 and 3.5 from the edge.
    const int inner = AddContour(shape.Inset(std::max(width, pixel) - pixel / 2), steps, color, color);
    const int innerFringe = AddContour(shape.Inset(std::max(width, pixel) + pixel / 2), steps, faded, faded);
    JoinContours(outerFringe, outer);
    JoinContours(outer, inner);
    JoinContours(inner, innerFringe);
}

// Clips each triangle on its own, leaving nothing, a triangle or a quad. Only the signs and ratios
// of the depths count, so the normal needn't have unit length.
void FlatMesh::Cut(Vec2 point, Vec2 normal) {
    FlatMesh kept;
    for (size_t triangle = 0; triangle < triangles.size(); triangle += 3) {
        const int first = kept.VertexCount();
        for (size_t side = 0; side < 3; ++side) {
            const OverlayVertex& from = vertices[triangles[triangle + side]];
            const OverlayVertex& to = vertices[triangles[triangle + (side + 1) % 3]];
            const float fromDepth = Dot(from.position - point, normal);
            const float toDepth = Dot(to.position - point, normal);
            if (fromDepth >= 0) kept.vertices.push_back(from);
            if ((fromDepth >= 0) != (toDepth >= 0)) {
                // The signs differ here, so the divisor can't be zero. Depths 6 and -2 put the new
                // vertex at 0.75 of the way.
                kept.vertices.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
            }
        }
        kept.AddFan(first);
    }
    *this = std::move(kept);
}

void FlatMesh::Append(const FlatMesh& other) {
    // The indices are shifted by the old vertex count, so this has to come before the vertices are
    // added.
    for (const int index : other.triangles) triangles.push_back(index + VertexCount());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

int FlatMesh::AddContour(const RoundedRect& shape, int cornerSteps, const Color& bottom, const Color& top) {
    const int first = VertexCount();
    const float radius = FittingRadius(shape);
    const Vec2 reach = shape.rect.Size() / 2.0f - radius;
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= cornerSteps; ++step) {
            // Each corner covers a quarter turn including both ends, and the straight sides arise
            // between one corner's last point and the next one's first.
            const float angle = (corner + static_cast<float>(step) / cornerSteps) * kPi / 2;
            const Vec2 point =
                shape.rect.Center() + reach * corners[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius;
            vertices.push_back({point, {}, Lerp(bottom, top, InverseLerp(shape.rect.y, shape.rect.Max().y, point.y))});
        }
    }
    return first;
}

void FlatMesh::JoinContours(int outer, int inner) {
    const int count = inner - outer;
    for (int i = 0; i < count; ++i) {
        // Wraps round to close the loop. Both contours need the same number of steps for their
        // points to pair up.
        const int next = (i + 1) % count;
        triangles.insert(triangles.end(), {outer + i, outer + next, inner + i, inner + i, outer + next, inner + next});
    }
}

void FlatMesh::AddFan(int first) {
    for (int i = first + 2; i < VertexCount(); ++i) triangles.insert(triangles.end(), {first, i - 1, i});
}

}  // namespace smudgery
