#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/ContactSolver.h"

namespace smudgery {

/// Steps the run's bodies. No game code runs inside a step until its very end, when the touches are reported.
class PhysicsWorld final : public System {
public:
    PhysicsWorld();

    ColliderSet& Colliders() { return m_colliders; }
    const Vec3& Gravity() const { return m_gravity; }

private:
    void BeforePhysics() override;
    void StepPhysics() override;
    void AfterPhysics(float blend) override;

    Vec3 m_gravity;
    ColliderSet m_colliders;
    ContactSolver m_solver;
    std::vector<Touch> m_touches;
    std::vector<Touch> m_earlierTouches;
};

}  // namespace smudgery
