/*
 * Answers queries about the colliders in the physics world. Both searches first ask the collider
 * set for the entries near a box around the sphere or its whole path, then test each entry's exact
 * shape.
 */
#include "engine/physics/Physics.h"

#include <map>

#include "engine/physics/PhysicsWorld.h"

namespace smudgery::Physics {
namespace {

/// Farther than any scene reaches.
constexpr float kLongestCast = 1e5f;

}  // namespace

Vec3 Gravity() { return Service<PhysicsWorld>().Gravity(); }

std::optional<CastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                  Triggers triggers) {
    const Ray path{ray.origin, Normalized(ray.direction)};
    // Written this way round, the test also turns away a NaN distance.
    if (path.direction == Vec3(0) || !(maxDistance > 0)) return std::nullopt;
    // An infinite length would give the swept box an end that isn't finite.
    const float length = std::min(maxDistance, kLongestCast);
    Bounds swept = Bounds::FromCenter(path.origin, Vec3(2 * radius));
    swept.Include(Bounds::FromCenter(path.At(length), Vec3(2 * radius)));

    std::optional<CastHit> first;
    for (const ColliderSet::Entry* entry : Service<PhysicsWorld>().Colliders().Query(swept, layers, triggers)) {
        // With a radius of 0.5, a surface 0.3 from the origin is skipped. A ray has radius 0 and
        // so skips the shapes it starts inside.
        if (entry->shape.NearestSurface(path.origin).distance < radius) continue;
        const auto hit = entry->shape.Cast(path, radius, length);
        if (hit && (!first || hit->distance < first->distance)) {
            first = CastHit{entry->collider, hit->point, hit->normal, hit->distance};
        }
    }
    return first;
}

std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask layers, Triggers triggers) {
    const Bounds bounds = Bounds::FromCenter(center, Vec3(2 * radius));
    // Centers inside a shape give negative distances, so the deepest comes first. Equal distances
    // are all kept.
    std::multimap<float, Ref<Collider>> byDistance;
    for (const ColliderSet::Entry* entry : Service<PhysicsWorld>().Colliders().Query(bounds, layers, triggers)) {
        const float distance = entry->shape.NearestSurface(center).distance;
        if (distance <= radius) byDistance.emplace(distance, entry->collider);
    }
    std::vector<Ref<Collider>> found;
    for (const auto& entry : byDistance) found.push_back(entry.second);
    return found;
}

}  // namespace smudgery::Physics
