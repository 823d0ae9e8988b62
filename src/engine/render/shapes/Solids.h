#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/shapes/Shape.h"

namespace smudgery {

/// The shape's own surface at the origin, white, with its outline: no pose, copies or parts. Throws AssetError.
MeshData SurfaceOf(const Shape& shape);

}  // namespace smudgery
