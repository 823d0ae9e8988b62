#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <optional>

#include "engine/navigation/NavBake.h"

namespace smudgery {

/// A finished mesh and the searches on it.
class BakedNavMesh {
public:
    /// A mesh that can't be baked is reported, and has no paths.
    BakedNavMesh(std::span<const NavSolid> solids, const NavSettings& settings);

    bool FindPath(const Vec3& from, const Vec3& to, NavPath& path) const;

private:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    std::optional<Place> Nearest(const Vec3& point) const;
    /// Whether one can walk from the place to the point in a straight line.
    bool CanSee(const Place& from, const Vec3& to) const;
    void CutDetours(std::vector<Vec3>& corners) const;

    std::vector<unsigned char> m_data;
    dtNavMesh m_mesh;
    dtNavMeshQuery m_query;
    dtQueryFilter m_filter;
    bool m_usable = false;
};

}  // namespace smudgery
