#pragma once

#include <span>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Solid.h"

namespace smudgery {

struct NavSolid {
    Solid shape;
    /// An obstacle can't be walked on.
    bool isObstacle = false;
};

/// The walkable area on these solids in Detour's format; empty when there is none. Throws std::runtime_error.
std::vector<unsigned char> BakeNavData(std::span<const NavSolid> solids, const NavSettings& settings);

}  // namespace smudgery
