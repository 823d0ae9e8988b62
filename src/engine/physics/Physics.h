#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace smudgery {

/// Whether a query sees triggers.
enum class Triggers { Include, Ignore };

struct CastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Queries see the colliders where their objects are now.
namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// From the data asset "Physics".
Vec3 Gravity();

/// The first collider in the way. Those that the sphere overlaps at its start are not seen, and a zero direction
/// hits nothing.
std::optional<CastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers = LayerMask::All(),
                                  Triggers triggers = Triggers::Include);

inline std::optional<CastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All(),
                                      Triggers triggers = Triggers::Include) {
    return SphereCast(ray, 0, maxDistance, layers, triggers);
}

/// The colliders that reach into the sphere, the nearest first.
std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask layers = LayerMask::All(),
                                         Triggers triggers = Triggers::Include);

}  // namespace Physics
}  // namespace smudgery
