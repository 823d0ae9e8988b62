#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/renderers/Renderer.h"

namespace smudgery {

/// A ribbon through points in world space that faces the camera. Its u runs along it, in world units.
class LineRenderer : public Renderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    LineRenderer() : Renderer("Transparent") {}

    int PointCount() const { return m_pointCount; }
    void SetPointCount(int count) { m_pointCount = std::max(count, 0); }
    /// Both throw for an index out of range.
    Vec3 Point(int index) const;
    void SetPoint(int index, const Vec3& position);

    Geometry GeometryFor(const View& view) override;
    Bounds WorldBounds() const override;

    float width = 0.15f;
    /// From the first point to the last.
    Gradient colors;

private:
    int m_pointCount = 2;
    /// Those past its end are still at the origin.
    std::vector<Vec3> m_points;
    Mesh m_mesh;
};

}  // namespace smudgery
