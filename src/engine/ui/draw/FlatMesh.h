#pragma once

#include <vector>

#include "engine/render/OverlayPainter.h"

namespace smudgery {

/// A rectangle with round corners.
struct RoundedRect {
    Rect rect;
    float radius = 0;

    /// Smaller by so much on every side, with corners to match.
    RoundedRect Inset(float distance) const;
};

/// The triangles of one graphic, in its object's space.
class FlatMesh {
public:
    void AddQuad(const Rect& area, const Rect& uv, const Color& color) { AddQuad(area, uv, color, color); }
    void AddQuad(const Rect& area, const Rect& uv, const Color& bottom, const Color& top);

    // The edges of these two fade out over `pixel`, the length of a screen pixel.
    void AddRounded(const RoundedRect& shape, const Color& bottom, const Color& top, float pixel);
    /// A band along the inside of the shape's edge.
    void AddRing(const RoundedRect& shape, float width, const Color& color, float pixel);

    /// Keeps what lies on the side of the line through `point` to which `normal` points.
    void Cut(Vec2 point, Vec2 normal);
    void Append(const FlatMesh& other);

    std::vector<OverlayVertex> vertices;
    std::vector<int> triangles;

private:
    /// Adds a loop of points around the shape and returns the index of its first.
    int AddContour(const RoundedRect& shape, int cornerSteps, const Color& bottom, const Color& top);
    void JoinContours(int outer, int inner);
    /// Fills the convex polygon of the vertices from `first` on.
    void AddFan(int first);
    int VertexCount() const { return static_cast<int>(vertices.size()); }
};

}  // namespace smudgery
