/*
 * Finds targets for a throw and draws its preview, keeping no state of its own. Target offsets and
 * the arc start at the owner's bullet anchor, whereas the blast area is placed from the owner's
 * position. The line and the area belong to the owner, and an owner without one simply gets no
 * preview of that kind.
 */
#include "characters/skills/Aiming.h"

#include "arena/GrassManager.h"
#include "arena/trees/Tree.h"
#include "characters/Player.h"
#include "characters/projectiles/ArchMesh.h"
#include "characters/projectiles/Projectile.h"
#include "engine/physics/Physics.h"
#include "engine/render/renderers/LineRenderer.h"
#include "match/EntityManager.h"

namespace smudgery {

std::optional<Vec3> Aiming::Targets::Nearest() const {
    // Falls through to the tree when there is no enemy, so the result is empty only when both are
    // missing. Squared lengths give the same order without a root.
    return enemy && (!tree || SqrLength(*enemy) < SqrLength(*tree)) ? enemy : tree;
}

Aiming::Targets Aiming::FindTargets(const Player& owner, float range) {
    const auto offsetTo = [&](const SceneObject& target) {
        // Aims one unit above the target's position.
        return target.Position() + kUp - owner.bulletAnchor->Position();
    };
    const GrassManager& grid = *GrassManager::instance;
    Targets targets;

    // The search measures from the owner's position, although the offset is then taken from the
    // anchor. A negative index means that no tree was found.
    const int tree = grid.SearchClosestTree(owner.GetPosition(), owner.TeamId(), TeamCompareFunctions::EnemyTeam);
    if (tree >= 0) targets.tree = offsetTo(grid.m_treeAreas.at(static_cast<size_t>(tree)).m_tree->Object());

    const Ref<Player> enemy =
        EntityManager::instance->SearchClosestEnemyPlayer(owner.GetPosition(), owner.TeamId(), range);
    if (enemy) targets.enemy = offsetTo(enemy->Object());
    return targets;
}

void Aiming::ShowArc(const Player& owner, const Vec3& offset, const Arc& arc) {
    const Ref<LineRenderer> line = owner.m_lineRenderer;
    // Fewer than two points would make the division by the count less one below fail.
    if (!line || line->PointCount() < 2) return;
    line->Object().SetActive(true);

    const Vec3 start = owner.bulletAnchor->Position();
    // The anchor's local height stands for the height of the hands above the ground.
    const float lift =
        Projectile::CalculateParableV0(owner.bulletAnchor->LocalPosition().y, arc.duration, arc.restHeight, arc.weight);
    const float gravity = Physics::Gravity().y * arc.weight;
    for (int i = 0; i < line->PointCount(); ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(line->PointCount() - 1);
        const float time = share * arc.duration;
        // The offset is covered evenly while the height follows the throw. Of 5 points over a
        // duration of 2, the middle one has share 0.5 and time 1: half the offset, raised by
        // gravity / 2 + lift, where gravity is negative.
        line->SetPoint(i, start + offset * share + kUp * (gravity * time * time / 2 + lift * time));
    }
}

void Aiming::HideArc(const Player& owner) {
    if (owner.m_lineRenderer) owner.m_lineRenderer->Object().SetActive(false);
}

void Aiming::ShowBlastArea(const Player& owner, const Vec3& offset, float radius) {
    constexpr float kHeight = 0.06f;
    const Ref<ArchMesh> area = owner.m_explosionArea;
    if (!area) return;
    area->Object().SetActive(true);
    // The height is replaced, so an offset that points up or down still marks the ground.
    area->Object().SetPosition(WithY(owner.GetPosition() + offset, kHeight));
    area->SetRadius(radius);
    area->RegenerateIfDirty();
}

void Aiming::ShowMarker(Ref<SceneObject> marker, const Vec3& position, const Quat& rotation) {
    if (!marker) return;
    marker->SetActive(true);
    marker->SetPosition(position);
    marker->SetRotation(rotation);
}

void Aiming::HideBlastArea(const Player& owner) {
    if (owner.m_explosionArea) owner.m_explosionArea->Object().SetActive(false);
}

}  // namespace smudgery
