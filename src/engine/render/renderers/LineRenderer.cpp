/*
 * Rebuilds a ribbon mesh for each view from a list of points. GeometryFor puts two vertices at
 * each point, half a width to either side, and joins neighbouring pairs by two triangles. The
 * point count decides which indexes are valid; the list behind it may be shorter or longer.
 */
#include "engine/render/renderers/LineRenderer.h"

#include "engine/assets/Schema.h"
#include "engine/render/View.h"

namespace smudgery {
namespace {

const Registration<LineRenderer> registration;

size_t Checked(int index, int count) {
    if (index < 0 || index >= count) throw std::out_of_range(fmt::format("the line has no point {}", index));
    return static_cast<size_t>(index);
}

}  // namespace

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Base<Renderer>().Field("width", &LineRenderer::width).Field("colors", &LineRenderer::colors);
    schema.Field("pointCount", &LineRenderer::m_pointCount).Field("points", &LineRenderer::m_points);
}

Vec3 LineRenderer::Point(int index) const {
    const size_t slot = Checked(index, m_pointCount);
    return slot < m_points.size() ? m_points[slot] : Vec3(0);
}

void LineRenderer::SetPoint(int index, const Vec3& position) {
    const size_t slot = Checked(index, m_pointCount);
    // The count changes without touching the list, so the slot may not exist yet.
    m_points.resize(static_cast<size_t>(m_pointCount));
    m_points[slot] = position;
}

Renderer::Geometry LineRenderer::GeometryFor(const View& view) {
    // From here on the last index is at least 1, so the colour's position never divides by zero.
    if (m_pointCount < 2) return {};
    MeshData& data = m_mesh.Edit();
    data.Clear();
    const int last = m_pointCount - 1;
    float distance = 0;
    for (int i = 0; i <= last; ++i) {
        const Vec3 point = Point(i);
        const Vec3 before = Point(std::max(i - 1, 0));
        // The clamped neighbours let an end point take the direction of its only segment.
        const Vec3 side = Normalized(Cross(Point(std::min(i + 1, last)) - before, view.Forward())) * (width / 2);
        distance += Distance(before, point);
        data.positions.insert(data.positions.end(), {point + side, point - side});
        data.uvs.insert(data.uvs.end(), {Vec2(distance, 0), Vec2(distance, 1)});
        data.colors.insert(data.colors.end(), 2, colors.Evaluate(static_cast<float>(i) / static_cast<float>(last)));
        // Point 1 gives v = 2 and the triangles 2, 3, 5 and 2, 5, 4.
        const int v = 2 * i;
        if (i < last) data.triangles.insert(data.triangles.end(), {v, v + 1, v + 3, v, v + 3, v + 2});
    }
    return {&m_mesh};
}

Bounds LineRenderer::WorldBounds() const {
    const Vec3 first = m_pointCount > 0 ? Point(0) : Object().Position();
    Bounds bounds{first, first};
    for (int i = 1; i < m_pointCount; ++i) bounds.Include(Point(i));
    // Grows along every axis, as the ribbon's side turns with the camera.
    return {bounds.min - width / 2, bounds.max + width / 2};
}

}  // namespace smudgery
