/*
 * Adds up the matrix's absolute columns, scaled by the size: a quarter turn about z makes (2, 4,
 * 6) into (4, 2, 6).
 */
#include "engine/math/Geometry.h"

namespace smudgery {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    Vec3 extent;
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(matrix[axis])) * size[axis];
    return FromCenter(MultiplyPoint(matrix, Center()), extent);
}

}  // namespace smudgery
