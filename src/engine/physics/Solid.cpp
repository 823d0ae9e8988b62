#include "engine/physics/Solid.h"

#include <glm/mat3x3.hpp>

namespace smudgery {
namespace {

constexpr float kCastTolerance = 1e-4f;
/// A cast that closes in more slowly than this, per unit that it travels, only grazes the surface.
constexpr float kGrazing = 1e-3f;
constexpr int kMaxCastSteps = 32;

}  // namespace

Bounds Solid::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach =
        glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
    return {center - reach, center + reach};
}

Solid::Surface Solid::NearestSurface(const Vec3& point) const {
    const Vec3 local = Inverse(rotation) * (point - center);
    const Vec3 outside = local - glm::clamp(local, -halfSize, halfSize);
    float distance = Length(outside);
    Vec3 normal;
    if (distance > 1e-6f) {
        normal = outside / distance;
    } else {
        // Inside the box the nearest face counts. Ties go to x, which leads sideways out of a capsule.
        const Vec3 depth = halfSize - glm::abs(local);
        int axis = depth.y < depth.x ? 1 : 0;
        if (depth.z < depth[axis]) axis = 2;
        normal[axis] = local[axis] < 0 ? -1.0f : 1.0f;
        distance = -depth[axis];
    }
    normal = rotation * normal;
    distance -= radius;
    return {point - normal * distance, normal, distance};
}

std::optional<Solid::Surface> Solid::Cast(const Ray& ray, float sphereRadius, float maxDistance) const {
    // The shape is convex, so the sphere can always advance to the tangent plane at the nearest point.
    float travelled = 0;
    for (int step = 0; step < kMaxCastSteps && travelled <= maxDistance; ++step) {
        const Surface nearest = NearestSurface(ray.At(travelled));
        const float gap = nearest.distance - sphereRadius;
        const float closing = -Dot(ray.direction, nearest.normal);
        if (gap <= kCastTolerance && (step > 0 || closing > kGrazing)) {
            return Surface{nearest.point, nearest.normal, travelled};
        }
        if (closing <= kGrazing) break;
        // Stopping just short keeps a ray outside, where the normal is that of the side it came from.
        travelled += (gap - kCastTolerance / 2) / closing;
    }
    return std::nullopt;
}

}  // namespace smudgery
