/*
 * Joins meshes, fills missing vertex lists, and derives normals and bounds. Append moves points by
 * the matrix itself but directions by NormalMatrix, and reorders corners when IsMirrored says so.
 * Index triples pass IsValidTriangle before they are used. Edits raise a version number, by which
 * LocalBounds knows that its kept box is out of date.
 */
#include "engine/render/Mesh.h"

#include <utility>

namespace smudgery {
namespace {

template <class T>
void Fill(std::vector<T>& values, size_t count, const T& fallback) {
    // A list of the wrong length is replaced whole, not padded: 3 colours for 4 positions become 4
    // whites.
    if (values.size() != count) values.assign(count, fallback);
}

/// The direction of a vector of any length.
Vec3 Direction(const Vec3& v) { return v == Vec3(0) ? v : glm::normalize(v); }

}  // namespace

glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    // Cross products need no division, so a scale of zero is no special case. A scale of (2, 1, 1)
    // turns the normal (1, 1, 0) into (1, 2, 0). Mirroring would turn the result inward, hence the
    // sign.
    return glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (IsMirrored(matrix) ? -1.0f : 1.0f);
}

float OutlineScale(const Mat4& matrix) {
    return std::sqrt(std::min({SqrLength(Vec3(matrix[0])), SqrLength(Vec3(matrix[1])), SqrLength(Vec3(matrix[2]))}));
}

bool IsMirrored(const Mat4& matrix) { return Dot(Cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0; }

void MeshData::Append(const MeshData& other, const Mat4& matrix, const Color& color) {
    // The lists must match the positions before the loop adds one entry to each.
    Complete();
    const int first = static_cast<int>(positions.size());
    const size_t count = other.positions.size();
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    const float outlineScale = OutlineScale(matrix);
    for (size_t i = 0; i < count; ++i) {
        const auto at = [&](const auto& values, auto fallback) {
            return values.size() == count ? values[i] : fallback;
        };
        const Vec4 style = at(other.styles, kPlainStyle);
        const Vec3 push(style);
        positions.push_back(MultiplyPoint(matrix, other.positions[i]));
        normals.push_back(Direction(normalMatrix * at(other.normals, kUp)));
        colors.push_back(at(other.colors, kWhite) * color);
        uvs.push_back(at(other.uvs, Vec2(0)));
        // The normal matrix doesn't keep the push's length, so that is scaled on its own: 0.5 at a
        // uniform scale of 2 gives 1.
        styles.emplace_back(Direction(normalMatrix * push) * (Length(push) * outlineScale), style.w);
    }

    const bool flip = IsMirrored(matrix);
    for (size_t i = 0; i + 2 < other.triangles.size(); i += 3) {
        if (!other.IsValidTriangle(i)) continue;
        // Swapping the last two corners keeps the front clockwise under mirroring.
        for (const size_t corner : {i, flip ? i + 2 : i + 1, flip ? i + 1 : i + 2}) {
            triangles.push_back(first + other.triangles[corner]);
        }
    }
}

void MeshData::Complete() {
    Fill(normals, positions.size(), kUp);
    Fill(colors, positions.size(), kWhite);
    Fill(uvs, positions.size(), Vec2(0));
    Fill(styles, positions.size(), kPlainStyle);
}

bool MeshData::IsValidTriangle(size_t first) const {
    // A negative index turns into a huge unsigned one and fails the same test.
    const auto inRange = [&](size_t corner) { return static_cast<size_t>(triangles[corner]) < positions.size(); };
    return inRange(first) && inRange(first + 1) && inRange(first + 2);
}

void MeshData::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    styles.clear();
    triangles.clear();
}

void Mesh::RecalculateNormals() {
    MeshData& data = Edit();
    data.normals.assign(data.positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < data.triangles.size(); i += 3) {
        if (!data.IsValidTriangle(i)) continue;
        const std::span<const int> corners(&data.triangles[i], 3);
        const Vec3& start = data.positions[corners[0]];
        // The cross product is twice as long as the triangle's area, so larger triangles count for
        // more.
        const Vec3 weighted = Cross(data.positions[corners[1]] - start, data.positions[corners[2]] - start);
        for (const int corner : corners) data.normals[corner] += weighted;
    }
    for (Vec3& normal : data.normals) normal = normal == Vec3(0) ? kUp : Direction(normal);
}

const Bounds& Mesh::LocalBounds() const {
    // Marks the box as current and tests the old mark in one go. The marks start at 0 and 1, so
    // the first call computes.
    if (std::exchange(m_boundsVersion, m_version) == m_version) return m_bounds;
    m_bounds = m_data.positions.empty() ? Bounds{} : Bounds{m_data.positions[0], m_data.positions[0]};
    for (const Vec3& position : m_data.positions) m_bounds.Include(position);
    return m_bounds;
}

}  // namespace smudgery
