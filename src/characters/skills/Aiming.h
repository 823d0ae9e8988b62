#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace smudgery {

class Player;

/// What the thrown skills share: picking a target for an unaimed press, and previewing an aimed one.
namespace Aiming {

/// From the owner's launch point to the nearest enemy tree at any distance, and the nearest enemy within the range.
struct Targets {
    /// The shorter offset; the tree's when they are equal.
    std::optional<Vec3> Nearest() const;

    std::optional<Vec3> tree;
    std::optional<Vec3> enemy;
};

Targets FindTargets(const Player& owner, float range);

/// The shape of a throw.
struct Arc {
    float duration = 1;
    /// The factor on gravity.
    float weight = 1;
    /// How far above the ground the thrown thing's centre comes to rest.
    float restHeight = 0;
};

/// Draws the flight from the owner's launch point to `offset` further on.
void ShowArc(const Player& owner, const Vec3& offset, const Arc& arc);
void HideArc(const Player& owner);
/// Marks the ground that far from the owner.
void ShowBlastArea(const Player& owner, const Vec3& offset, float radius);
void HideBlastArea(const Player& owner);
/// Shows the marker, if there is one, at that pose.
void ShowMarker(Ref<SceneObject> marker, const Vec3& position, const Quat& rotation);

}  // namespace Aiming
}  // namespace smudgery
