/*
 * Throws a volley of pooled bombs when the skill clip's event fires. AnimationExecute gets target
 * points from the grid, launches a bomb at each point it picks, and puts a marker where that
 * bomb's arc comes down. The pools are fetched in OnFirstFrame, and until then the event does
 * nothing.
 */
#include "arena/trees/TreeSkillAttack.h"

#include "arena/GrassManager.h"
#include "arena/trees/Tree.h"
#include "characters/projectiles/Projectile.h"
#include "characters/projectiles/ProjectileTarget.h"
#include "engine/assets/Schema.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/Pool.h"
#include "foundation/PoolManager.h"
#include "profile/colors/Colorize.h"

namespace smudgery {
namespace {

const Registration<TreeSkillAttack> registration;

/// The marker shows where the bomb's arc comes down to this height.
constexpr float kLandingHeight = 0.25f;
constexpr float kMarkerHeight = 0.1f;

Vec3 LandingPoint(const Projectile& bomb) {
    const Vec3 position = bomb.Object().Position();
    const float a = Physics::Gravity().y * 0.5f * bomb.m_parableWeigth;
    const float v = bomb.m_speed.y;
    const float h = position.y - kLandingHeight;
    // Solves a * t * t + v * t + h = 0 for the later time, on the way down. With a = -5, v = 5 and
    // h = 0 that is (-5 - 5) / -10 = 1 second. This needs a negative a, so gravity must pull down
    // and the weight be positive. The max avoids the root of a negative number when the arc
    // doesn't reach the landing height.
    const float flightTime = (-v - std::sqrt(std::max(v * v - 4 * a * h, 0.0f))) / (2 * a);
    return WithY(position + bomb.m_speed * flightTime, kMarkerHeight);
}

}  // namespace

void TreeSkillAttack::Describe(Schema<TreeSkillAttack>& schema) {
    schema.Base<TreeSkill>()
        .Field("m_bombPrefab", &TreeSkillAttack::m_bombPrefab)
        .Field("m_bombTargetPrefab", &TreeSkillAttack::m_bombTargetPrefab)
        .Field("m_bombsCount", &TreeSkillAttack::m_bombsCount)
        .Field("m_treeRangeArea", &TreeSkillAttack::m_treeRangeArea)
        .Field("m_attackPivot", &TreeSkillAttack::m_attackPivot);
}

void TreeSkillAttack::OnFirstFrame() {
    TreeSkill::OnFirstFrame();
    m_bombsPool = PoolManager::instance->GetPool(m_bombPrefab, m_bombsCount);
    m_bombTargetPool = PoolManager::instance->GetPool(m_bombTargetPrefab, m_bombsCount);
}

void TreeSkillAttack::AnimationExecute() {
    if (!m_bombsPool) return;
    std::vector<Vec3> targets = FindTargets();
    std::vector<Ref<Collider>> volley;
    // Picked points leave the list, so three bombs and five targets give three different landings,
    // while two targets give only two bombs.
    while (std::ssize(volley) < m_bombsCount && !targets.empty()) {
        const Ref<SceneObject> copy = m_bombsPool->Get();
        const Ref<Projectile> projectile = copy ? copy->Get<Projectile>() : nullptr;
        if (!projectile) break;
        Projectile& bomb = *projectile;
        const Ref<Collider> collider = bomb.Object().GetInChildren<Collider>();
        // The bombs start from the same pivot in the same frame and would knock into one another.
        // Checking against the earlier ones covers each pair once.
        for (const Ref<Collider>& earlier : volley) collider->IgnoreCollision(*earlier);
        volley.push_back(collider);

        const Vec3 target = Random::Pick(targets);
        std::erase(targets, target);
        Throw(bomb, target);
        // Must follow the throw, because the landing point is worked out from the bomb's position
        // and speed.
        MarkLanding(bomb);
    }
}

std::vector<Vec3> TreeSkillAttack::FindTargets() const {
    std::vector<Vec3> priority;
    std::vector<Vec3> ordinary;
    GrassManager::instance->GetTreeSkillAttackTargetPositions(&priority, &ordinary, m_treeRangeArea, *m_tree);
    // The lists aren't mixed: with three bombs, two priority targets aren't enough and the volley
    // goes to the ordinary ones.
    return std::ssize(priority) >= m_bombsCount ? priority : ordinary;
}

void TreeSkillAttack::Throw(Projectile& bomb, const Vec3& target) const {
    if (const auto colorize = bomb.Get<Colorize>()) colorize->SetTeam(m_tree->TeamId());
    bomb.m_maxDistance = m_treeRangeArea;
    const Vec3 pivot = m_attackPivot->Position();
    // Direction and distance are taken along the ground. From a pivot at (0, 2, 0) to a target at
    // (3, 0, 4) the distance is 5, whatever the heights.
    const Vec3 way = WithY(target - pivot, 0);
    bomb.Shoot(pivot, Normalized(way), Length(way), -1, m_tree->TeamId(), m_tree->m_collider, pivot.y, 0);
}

void TreeSkillAttack::MarkLanding(Projectile& bomb) const {
    const Ref<SceneObject> copy = TakeFrom(m_bombTargetPool);
    if (!copy) return;
    SceneObject& marker = *copy;
    marker.SetPosition(LandingPoint(bomb));
    if (const auto target = marker.Get<ProjectileTarget>()) target->m_projectile = bomb;
    if (const auto colorize = marker.Get<Colorize>()) colorize->SetTeam(m_tree->TeamId());
}

}  // namespace smudgery
