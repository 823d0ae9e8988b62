/*
 * Answers path queries on a navigation mesh baked once, in the constructor. A query snaps both
 * ends to the mesh, finds a chain of polygons between them, pulls a line of corners through it and
 * then drops the corners that a straight walk makes needless. If baking or setup fails, m_usable
 * stays false, Nearest finds nothing and every query returns false.
 */
#include "engine/navigation/BakedNavMesh.h"

#include <array>

#include "engine/core/Log.h"

namespace smudgery {
namespace {

constexpr int kSearchNodes = 4096;
constexpr int kLongestPath = 512;
/// How far from the mesh the end of a path may lie.
constexpr Vec3 kReach{4, 6, 4};
constexpr float kSamePlace = 0.01f;

}  // namespace

BakedNavMesh::BakedNavMesh(std::span<const NavSolid> solids, const NavSettings& settings) {
    try {
        m_data = BakeNavData(solids, settings);
    } catch (const std::runtime_error& error) {
        Log::Error("The navigation mesh could not be baked: {}", error.what());
    }
    // Without a flag to hand over ownership, the mesh points into m_data instead of copying it.
    // The bytes must stay put and outlive m_mesh, which the order of the members ensures.
    m_usable = !m_data.empty() && dtStatusSucceed(m_mesh.init(m_data.data(), static_cast<int>(m_data.size()), 0)) &&
               dtStatusSucceed(m_query.init(&m_mesh, kSearchNodes));
}

bool BakedNavMesh::FindPath(const Vec3& from, const Vec3& to, NavPath& path) const {
    const std::optional<Place> start = Nearest(from);
    std::optional<Place> end = Nearest(to);
    if (!start || !end) return false;

    std::array<dtPolyRef, kLongestPath> polygons;
    int polygonCount = 0;
    m_query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &m_filter, polygons.data(),
                     &polygonCount, kLongestPath);
    if (polygonCount == 0) return false;

    // The end is moved onto the last polygon here, should the search have stopped short of it.
    std::vector<Vec3> corners(static_cast<size_t>(polygonCount) + 2);
    // There is room for both ends and a corner at each crossing between polygons.
    int cornerCount = 0;
    m_query.findStraightPath(&start->point.x, &end->point.x, polygons.data(), polygonCount, &corners[0].x, nullptr,
                             nullptr, &cornerCount, static_cast<int>(corners.size()));
    if (cornerCount == 0) return false;
    corners.resize(static_cast<size_t>(cornerCount));
    CutDetours(corners);
    path = {std::move(corners), polygons[static_cast<size_t>(polygonCount) - 1] == end->polygon};
    return true;
}

std::optional<BakedNavMesh::Place> BakedNavMesh::Nearest(const Vec3& point) const {
    Place place;
    if (m_usable) m_query.findNearestPoly(&point.x, &kReach.x, &m_filter, &place.polygon, &place.point.x);
    return place.polygon ? std::optional(place) : std::nullopt;
}

bool BakedNavMesh::CanSee(const Place& from, const Vec3& to) const {
    dtRaycastHit hit{};
    const dtStatus status = m_query.raycast(from.polygon, &from.point.x, &to.x, &m_filter, 0, &hit);
    // Detour reports a huge t when no wall was hit, which makes the left side negative. A wall at
    // t = 0.999 of a 5 unit walk leaves 0.005, which still counts as arriving.
    return dtStatusSucceed(status) && (1 - hit.t) * Distance(from.point, to) < kSamePlace;
}

/// The search prices polygons by the middles of their edges, which on wide floors can bend a path for nothing.
void BakedNavMesh::CutDetours(std::vector<Vec3>& corners) const {
    for (size_t i = 0; i + 2 < corners.size();) {
        const Vec3 next = corners[i + 2];
        // A corner touches several polygons; a small step toward the target picks one on the side
        // where the walk begins.
        const std::optional<Place> from = Nearest(MoveTowards(corners[i], next, kSamePlace));
        if (from && CanSee(*from, next)) {
            // `i` stays, so after B is cut from A B C D, A is tried against D next. The first and
            // last corners are never cut.
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
}

}  // namespace smudgery
