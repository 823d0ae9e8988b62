/*
 * Builds a flat view and projects world points to pixels.
 */
#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace smudgery {

View View::Orthographic(const Rect& area, float depth, const Rect& viewport) {
    return {.viewProjection = glm::orthoLH_NO(area.x, area.Max().x, area.y, area.Max().y, -depth, depth),
            .position = Vec3(area.Center(), -depth),
            .viewport = viewport};
}

Vec2 View::ToPixels(const Vec3& world) const {
    const Vec4 clip = viewProjection * Vec4(world, 1);
    if (clip.w == 0) return viewport.Center();
    // A clip x / w of 0.5 lies three quarters across: pixel 600 of a viewport 800 wide that starts
    // at 0.
    return viewport.Center() + Vec2(clip) / clip.w * viewport.Size() / 2.0f;
}

}  // namespace smudgery
