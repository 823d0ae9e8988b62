/*
 * Builds the surface of a single shape about the origin. Most kinds take one of two ways: Revolve
 * turns a (radius, y) profile about the y axis, and Extrude draws a closed xy contour out along z.
 * Both lay their vertices in rows for JoinRows to connect. SurfaceOf then adds picture
 * coordinates, completes the mesh, computes the outline and splits the facets last. That order
 * matters: AddOutline writes into styles that must exist by then, and Faceted copies the finished
 * outline and coordinates.
 */
#include "engine/render/shapes/Solids.h"

#include "engine/render/shapes/Contour.h"

namespace smudgery {
namespace {

constexpr int kMostSegments = 128;
constexpr int kMostSmoothing = 4;
constexpr int kStarTips = 5;
/// At a sharp tip an outline reaches at most so many times its width.
constexpr float kLongestMitre = 1.8f;
constexpr float kWeldGrid = 1e4f;

bool IsFlat(ShapeKind kind) {
    return kind == ShapeKind::Disc || kind == ShapeKind::Ring || kind == ShapeKind::Plane || kind == ShapeKind::Quad;
}

/// To a full turn of something that wide: from 8 for a button to 24 for a body.
int SegmentsFor(const Shape& shape, float width) {
    if (shape.segments > 0) return Clamp(shape.segments, 3, kMostSegments);
    if (IsFlat(shape.shape)) return 32;
    // The result is a multiple of four, so a full turn has vertices on the x and z axes and
    // reaches the full width. Width 1 gives RoundToInt(5.4) = 5 and so 20 segments; width 2 gives
    // 7, clamped to 6, and so 24.
    return 4 * Clamp(RoundToInt(1 + 4.4f * std::sqrt(width)), 2, 6);
}

int QuarterSteps(const Shape& shape, float radius) {
    // One step still makes two points, which a zero radius puts in one place, as a sharp corner
    // needs.
    if (radius <= 0) return 1;
    return shape.segments > 0 ? std::max(SegmentsFor(shape, 0) / 4, 1) : (radius < 0.2f ? 2 : 3);
}

/// Adds the triangle unless two of its corners lie in one place.
void AddTriangle(MeshData& mesh, int a, int b, int c) {
    // Such triangles arise at sharp corners and where a profile meets the axis. Their vertices
    // stay in the mesh, so the row arithmetic of JoinRows still holds.
    const auto apart = [&](int i, int j) { return Distance(mesh.positions[i], mesh.positions[j]) > 1e-5f; };
    if (apart(a, b) && apart(b, c) && apart(c, a)) mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
}

/// Joins a mesh's first `rows` rows of `columns` vertices each.
void JoinRows(MeshData& mesh, int rows, int columns) {
    // Rows do not wrap round: a closed surface must repeat its first row or column at the end.
    // With 3 columns, the first square becomes the triangles (0, 3, 4) and (0, 4, 1).
    for (int row = 0; row + 1 < rows; ++row) {
        for (int at = row * columns; at + 1 < (row + 1) * columns; ++at) {
            AddTriangle(mesh, at, at + columns, at + columns + 1);
            AddTriangle(mesh, at, at + columns + 1, at + 1);
        }
    }
}

/// Turns a contour of (radius, y) about the y axis. `depth` stretches the result along z.
MeshData Revolve(const Contour& profile, int segments, float arc, float depth) {
    arc = Clamp(arc, 1.0f, 360.0f);
    // A part of a turn gets its share of the segments: 20 segments over 90 degrees make 5 steps.
    const int steps = std::max(CeilToInt(static_cast<float>(segments) * arc / 360), 2);
    MeshData mesh;
    for (int step = 0; step <= steps; ++step) {
        // The angles run from -arc/2 to arc/2. Angle 0 gives `turn` = (1, 0), whose x goes to z
        // below, so the arc is centred on forward.
        const Vec2 turn = UnitAt(arc * (static_cast<float>(step) / static_cast<float>(steps) - 0.5f));
        for (const auto& [point, normal] : profile) {
            mesh.positions.emplace_back(point.x * turn.y, point.y, point.x * turn.x * depth);
            // Stretching z by `depth` divides a normal's z by it. Here the whole normal is
            // multiplied by `depth` instead, which has the same direction and needs no division
            // when `depth` is 0.
            mesh.normals.push_back(Normalized(Vec3(normal.x * turn.y * depth, normal.y * depth, normal.x * turn.x)));
        }
    }
    JoinRows(mesh, steps + 1, static_cast<int>(profile.size()));
    return mesh;
}

/// Where a point goes when both edges at it move outward by one.
Vec2 MitreAt(const Contour& outline, const ContourPoint& point) {
    // A sharp corner is two contour points, so the normals of both edges are found by their equal
    // position. For (1, 0) and (0, 1) the direction is (0.707, 0.707) and its dot product with
    // either is 0.707, which gives (1, 1). The floor of 0.3 keeps a very sharp corner from
    // shooting far out.
    Vec2 sum;
    for (const ContourPoint& other : outline) {
        if (other.position == point.position) sum += other.normal;
    }
    const Vec2 direction = Normalized(sum);
    return direction / std::max(Dot(direction, point.normal), 0.3f);
}

/// Closes one end of an extrusion, whose rim is the row of vertices from `first`.
void AddCap(MeshData& mesh, int first, const std::vector<int>& filling, int count, float side) {
    // The rim is copied because the cap needs flat normals, while the vertices of the side keep
    // their own.
    const int start = static_cast<int>(mesh.positions.size());
    for (int i = 0; i < count; ++i) {
        mesh.positions.push_back(Vec3(mesh.positions[first + i]));
        mesh.normals.push_back(kForward * side);
    }
    for (size_t i = 0; i < filling.size(); i += 3) {
        // For the end at -z the last two corners swap, which turns the triangles round to face the
        // other way.
        const size_t second = side > 0 ? 1 : 2;
        AddTriangle(mesh, start + filling[i], start + filling[i + second], start + filling[i + 3 - second]);
    }
}

/// Draws a closed contour out along z, with its edges rounded.
MeshData Extrude(Contour outline, float depth, float round, int steps) {
    // At half the depth the two rounded edges meet in the middle; beyond that they would overlap.
    round = Clamp(round, 0.0f, depth / 2);
    std::vector<Vec2> polygon;
    std::vector<Vec2> mitres;
    for (const ContourPoint& point : outline) {
        polygon.push_back(point.position);
        mitres.push_back(MitreAt(outline, point));
    }

    // In (outward, z), from the far face to the near one.
    Contour edge{{{0, depth / 2}, {1, 0}}, {{0, -depth / 2}, {1, 0}}};
    if (round > 0) {
        edge.clear();
        AddArc(edge, {-round, depth / 2 - round}, Vec2(round), 90, 0, steps);
        AddArc(edge, {-round, round - depth / 2}, Vec2(round), 0, -90, steps);
    }

    MeshData mesh;
    const int count = static_cast<int>(outline.size());
    for (const auto& [offset, normal] : edge) {
        // The last column repeats the first point to close the side.
        for (int column = 0; column <= count; ++column) {
            const int i = column % count;
            // `offset.x` runs from -round to 0, so the mitre draws the rim inward and leaves the
            // middle at the full outline.
            mesh.positions.emplace_back(polygon[i] + mitres[i] * offset.x, offset.y);
            mesh.normals.emplace_back(outline[i].normal * normal.x, normal.y);
        }
    }
    const int rows = static_cast<int>(edge.size());
    JoinRows(mesh, rows, count + 1);
    // The indices come from the full outline but serve both rims, whose vertices follow the same
    // order however far they are drawn in.
    const std::vector<int> filling = Triangulate(polygon);
    AddCap(mesh, 0, filling, count, 1);
    AddCap(mesh, (rows - 1) * (count + 1), filling, count, -1);
    return mesh;
}

MeshData Box(const Shape& shape) {
    const Vec3 half = shape.size / 2.0f;
    const float round = Clamp(shape.round, 0.0f, std::min({half.x, half.y, half.z}));
    const int steps = QuarterSteps(shape, round);
    Contour outline;
    float angle = 0;
    // Each corner contributes a quarter turn that starts where the last one ended, so the outline
    // runs anticlockwise. Size (2, 1, 1) with `round` 0.1 puts the first centre at (0.9, 0.4).
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        AddArc(outline, corner * (Vec2(half) - round), Vec2(round), angle, angle + 90, steps);
        angle += 90;
    }
    return Extrude(std::move(outline), shape.size.z, round, steps);
}

MeshData Prism(const Shape& shape, const std::vector<Vec2>& points) {
    Contour outline = ContourThrough(CutCorners(points, std::min(shape.smooth, kMostSmoothing), true), true);
    if (outline.size() < 3) throw AssetError("an Extrude needs at least three points");
    return Extrude(std::move(outline), shape.size.z, shape.round, shape.round < 0.1f ? 1 : 2);
}

std::vector<Vec2> StarPoints(const Shape& shape) {
    // Tips and waists alternate, starting with a tip straight up: 5 tips make 10 corners, 36
    // degrees apart. With size 1 and `inner` 0.5 the tips lie at 0.5 and the waists at 0.25.
    const int corners = 2 * (shape.segments > 0 ? SegmentsFor(shape, 0) : kStarTips);
    std::vector<Vec2> points;
    for (int i = 0; i < corners; ++i) {
        const Vec2 unit = UnitAt(90 + 360 * static_cast<float>(i) / static_cast<float>(corners));
        points.push_back(unit * Vec2(shape.size) * (i % 2 == 0 ? 0.5f : shape.inner / 2));
    }
    return points;
}

Contour CylinderProfile(const Shape& shape, float top) {
    const float foot = shape.size.x / 2, head = foot * std::max(top, 0.0f), half = shape.size.y / 2;
    const float round = Clamp(shape.round, 0.0f, std::min(foot, half));
    const int steps = QuarterSteps(shape, round);
    // The side's normal leans up by this angle; the rounded edges touch both the side and the end.
    const float lean = std::atan2(foot - head, 2 * half) * kRadToDeg;
    // On a straight cylinder `lean` is 0 and both insets equal `round`. On a cone with foot 0.5
    // and height 1, `lean` is about 26.6 degrees, so `round` 0.1 insets the foot by about 0.16;
    // the head's inset is capped at 0, its radius.
    const float footInset = std::min(round * std::tan((90 + lean) / 2 * kDegToRad), foot);
    const float headInset = std::min(round * std::tan((90 - lean) / 2 * kDegToRad), head);

    // The first and last points lie on the axis with upright normals and so close the two ends
    // with flat discs.
    Contour profile{{{0, -half}, {0, -1}}};
    AddArc(profile, {foot - footInset, round - half}, Vec2(round), -90, lean, steps);
    AddArc(profile, {head - headInset, half - round}, Vec2(round), lean, 90, steps);
    profile.push_back({{0, half}, {0, 1}});
    return profile;
}

Contour ProfileOf(const Shape& shape, int segments) {
    const Vec2 half = Vec2(shape.size) / 2.0f;
    Contour profile;
    switch (shape.shape) {
        case ShapeKind::Sphere: AddArc(profile, Vec2(0), half, -90, 90, std::max(segments / 2, 2)); return profile;
        case ShapeKind::Capsule: {
            // The cap's height is limited to half the size, so a capsule lower than it is wide
            // becomes an ellipsoid. Size 1 by 3 puts the cap centres at y = -1 and 1, with the
            // straight side between them.
            const Vec2 cap(half.x, std::min(half.x, half.y));
            AddArc(profile, {0, cap.y - half.y}, cap, -90, 0, std::max(segments / 4, 1));
            AddArc(profile, {0, half.y - cap.y}, cap, 0, 90, std::max(segments / 4, 1));
            return profile;
        }
        case ShapeKind::Torus: {
            // Limiting the tube to half the outer radius keeps its inner side from crossing the
            // axis.
            const float tube = std::min(half.y, half.x / 2);
            AddArc(profile, {half.x - tube, 0}, {tube, half.y}, -180, 180, tube < 0.06f ? 6 : 8);
            return profile;
        }
        case ShapeKind::Cylinder: return CylinderProfile(shape, shape.top);
        case ShapeKind::Cone: return CylinderProfile(shape, 0);
        // Both flat profiles run from the rim inward, as the top of a solid does, so their
        // triangles face up.
        case ShapeKind::Disc: return {{{half.x, 0}, {0, 1}}, {{0, 0}, {0, 1}}};
        default: return {{{half.x, 0}, {0, 1}}, {{half.x * shape.inner, 0}, {0, 1}}};
    }
}

MeshData Lathe(const Shape& shape) {
    if (shape.points.size() < 2) throw AssetError("a Lathe needs at least two points");
    float widest = 0;
    // A lathe takes its width from its points; `size` affects just its picture coordinates.
    for (const Vec2& point : shape.points) widest = std::max(widest, 2 * point.x);
    const Contour profile =
        ContourThrough(CutCorners(shape.points, std::min(shape.smooth, kMostSmoothing), false), false);
    return Revolve(profile, SegmentsFor(shape, widest), shape.arc, 1);
}

MeshData Rectangle(const Vec3& right, const Vec3& up) {
    MeshData mesh{.triangles = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        mesh.positions.push_back((right * corner.x + up * corner.y) / 2.0f);
        // Up cross right gives +y for a Plane and -z for a Quad.
        mesh.normals.push_back(Normalized(Cross(Normalized(up), Normalized(right))));
    }
    return mesh;
}

MeshData BareSurface(const Shape& shape) {
    switch (shape.shape) {
        case ShapeKind::Group: return {};
        case ShapeKind::Box: return Box(shape);
        case ShapeKind::Extrude: return Prism(shape, shape.points);
        case ShapeKind::Star: return Prism(shape, StarPoints(shape));
        case ShapeKind::Lathe: return Lathe(shape);
        case ShapeKind::Plane: return Rectangle(kRight * shape.size.x, kForward * shape.size.z);
        case ShapeKind::Quad: return Rectangle(kRight * shape.size.x, kUp * shape.size.y);
        default: {
            const int segments = SegmentsFor(shape, std::max(shape.size.x, shape.size.z));
            // Profiles are made from the x size alone, and this ratio stretches the result to the
            // z size: (2, 1, 1) gives 0.5. The test avoids dividing by a zero width.
            const float depth = shape.size.x > 0 ? shape.size.z / shape.size.x : 1;
            return Revolve(ProfileOf(shape, segments), segments, shape.arc, depth);
        }
    }
}

/// Vertices in one place get one push, whatever their normals, or the outline would crack at every sharp edge.
void AddOutline(MeshData& mesh) {
    const auto placeOf = [&](int index) {
        // Rounding to the grid lets positions that differ by float error share a key: 0.50001 and
        // 0.5 both become 5000.
        const Vec3 cell = glm::round(mesh.positions[index] * kWeldGrid);
        return std::array{cell.x, cell.y, cell.z};
    };
    std::map<std::array<float, 3>, std::vector<Vec3>> normalsAt;
    const int count = static_cast<int>(mesh.positions.size());
    for (int i = 0; i < count; ++i) {
        std::vector<Vec3>& normals = normalsAt[placeOf(i)];
        const auto isSame = [&](const Vec3& normal) { return Dot(normal, mesh.normals[i]) > 0.9999f; };
        // Equal normals count once, or a face with several vertices here would pull the push its
        // way. At a square box corner the cap alone has two.
        if (std::ranges::none_of(normals, isSame)) normals.push_back(mesh.normals[i]);
    }
    for (int i = 0; i < count; ++i) {
        const std::vector<Vec3>& normals = normalsAt[placeOf(i)];
        Vec3 sum;
        for (const Vec3& normal : normals) sum += normal;
        // The shorter the mean normal, the farther the push must go. At a square box corner the
        // sum is (1, 1, 1) and the mean's length 0.577, so the push becomes (1, 1, 1) and moves
        // out one width along each face. Sharper places stop at kLongestMitre.
        const float agreement = Length(sum) / static_cast<float>(normals.size());
        mesh.styles[i] = Vec4(Normalized(sum) / std::max(agreement, 1 / kLongestMitre), 1);
    }
}

/// Projects a picture onto the shape from above, or from the front for those that stand in the xy plane.
void AddUvs(MeshData& mesh, const Shape& shape) {
    const bool stands =
        shape.shape == ShapeKind::Quad || shape.shape == ShapeKind::Extrude || shape.shape == ShapeKind::Star;
    for (const Vec3& position : mesh.positions) {
        // The box that `size` describes maps to 0 to 1: at size 4, x = 1 gives 0.75. Points of an
        // Extrude or Lathe outside that box go beyond the range. The minimum guards against a size
        // of 0.
        const Vec3 share = position / glm::max(shape.size, Vec3(1e-5f)) + 0.5f;
        mesh.uvs.emplace_back(share.x, stands ? share.y : share.z);
    }
}

MeshData Faceted(const MeshData& smooth) {
    Mesh mesh;
    MeshData& data = mesh.Edit();
    // Each triangle gets three vertices of its own, so its normals can be flat. The outline is
    // copied from the smooth mesh, so neighbouring facets still move out together and leave no
    // gaps.
    for (const int index : smooth.triangles) {
        data.triangles.push_back(static_cast<int>(data.positions.size()));
        data.positions.push_back(smooth.positions[index]);
        data.uvs.push_back(smooth.uvs[index]);
        data.styles.push_back(smooth.styles[index]);
    }
    mesh.RecalculateNormals();
    mesh.Edit().Complete();
    return mesh.Data();
}

}  // namespace

MeshData SurfaceOf(const Shape& shape) {
    if (std::min({shape.size.x, shape.size.y, shape.size.z}) < 0) throw AssetError("a shape's size can't be negative");
    MeshData mesh = BareSurface(shape);
    AddUvs(mesh, shape);
    mesh.Complete();
    if (!IsFlat(shape.shape) && shape.outline > 0) AddOutline(mesh);
    return shape.faceted ? Faceted(mesh) : mesh;
}

}  // namespace smudgery
