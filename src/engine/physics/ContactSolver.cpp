#include "engine/physics/ContactSolver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/RigidBody.h"

namespace smudgery {
namespace {

/// How deep resting bodies stay sunk, which keeps them in touch.
constexpr float kRestingDepth = 0.001f;
/// The share of any further depth that one step undoes.
constexpr float kRecoveryRate = 0.8f;
// Bodies that meet more slowly than this don't bounce at all, so that gravity can't keep a resting
// body hopping.
constexpr float kSlowestBounce = 1;

btContactSolverInfo SolverSettings() {
    btContactSolverInfo settings;
    settings.m_timeStep = Time::kPhysicsStep;
    // This leaves out Bullet's default warm starting, which needs impulses from an earlier step;
    // the points here are built anew each time.
    settings.m_solverMode = SOLVER_SIMD;
    settings.m_leastSquaresResidualThreshold = 1e-8f;
    settings.m_linearSlop = kRestingDepth;
    settings.m_restitutionVelocityThreshold = kSlowestBounce;
    // Depth is undone by shifting alone, so that it never turns into speed.
    settings.m_erp2 = kRecoveryRate;
    // With a threshold of 0, all depth beyond the resting depth goes to the shift. A contact 0.011
    // deep has 0.010 to undo, and one step undoes 0.8 of that, 0.008.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_splitImpulseTurnErp = 0;
    return settings;
}

}  // namespace

class ContactSolver::Bullet {
public:
    void Add(const Touch& touch) {
        btRigidBody& first = StandIn(touch.sides[0].body.Get());
        btRigidBody& second = StandIn(touch.sides[1].body.Get());
        // Equal when neither side is dynamic, since both then get the immovable body: there is
        // nothing to solve.
        if (&first == &second) return;

        if (m_usedManifolds.size() == m_manifolds.size()) m_manifolds.emplace_back();
        btPersistentManifold& manifold = *m_usedManifolds.emplace_back(&m_manifolds[m_usedManifolds.size()]);
        manifold.setBodies(&first, &second);
        // The solver skips points farther apart than this threshold, so the largest value lets
        // every point through.
        manifold.setContactProcessingThreshold(BT_LARGE_FLOAT);
        manifold.setNumContacts(static_cast<int>(touch.pointCount));
        for (size_t i = 0; i < touch.pointCount; ++i) {
            manifold.getContactPoint(static_cast<int>(i)) = PointOf(touch, touch.points[i]);
        }
    }

    void Solve() {
        if (m_usedManifolds.empty()) return;
        m_solver.solveGroup(m_usedStandIns.data(), static_cast<int>(m_usedStandIns.size()), m_usedManifolds.data(),
                            static_cast<int>(m_usedManifolds.size()), nullptr, 0, m_settings, nullptr, nullptr);
        for (size_t i = 0; i < m_bodies.size(); ++i) CopyBack(m_standIns[i], *m_bodies[i]);
        m_bodies.clear();
        m_usedStandIns.clear();
        m_usedManifolds.clear();
    }

private:
    static btManifoldPoint PointOf(const Touch& touch, const Solid::Surface& surface) {
        const Collider& a = *touch.sides[0].collider;
        const Collider& b = *touch.sides[1].collider;
        // Bullet wants the normal to point from B to A, which is the way out of the second
        // collider. With a distance of -0.02 the point on A lies 0.02 beneath B's surface.
        btManifoldPoint point({0, 0, 0}, {0, 0, 0}, ToBullet(surface.normal), surface.distance);
        point.m_positionWorldOnA = ToBullet(surface.point + surface.normal * surface.distance);
        point.m_positionWorldOnB = ToBullet(surface.point);
        point.m_combinedFriction = std::min(a.Friction(), b.Friction());
        point.m_combinedRestitution = std::max(a.Bounciness(), b.Bounciness());
        return point;
    }

    btRigidBody& StandIn(RigidBody* body) {
        if (!body || !body->IsDynamic()) return m_immovable;
        const auto index = static_cast<size_t>(std::ranges::find(m_bodies, body) - m_bodies.begin());
        if (index == m_bodies.size()) {
            if (index == m_standIns.size()) m_standIns.emplace_back(1.0f, nullptr, nullptr).setFlags(0);
            m_bodies.push_back(body);
            m_usedStandIns.push_back(&m_standIns[index]);
            CopyIn(*body, m_standIns[index]);
        }
        return m_standIns[index];
    }

    static void CopyIn(const RigidBody& body, btRigidBody& standIn) {
        // The inertia is the same about every axis, so the stand-in needs no rotation. Bullet takes 0 for infinite.
        standIn.setMassProps(body.Mass(), ToBullet(Vec3(body.m_freezeRotation ? 0 : body.Inertia())));
        // Must follow setMassProps, because Bullet works out the inertia in world space here, from
        // the mass properties set before.
        standIn.setCenterOfMassTransform(btTransform(btMatrix3x3::getIdentity(), ToBullet(body.CenterOfMass())));
        standIn.setLinearVelocity(ToBullet(body.m_velocity));
        standIn.setAngularVelocity(ToBullet(body.m_angularVelocity));
    }

    static void CopyBack(const btRigidBody& standIn, RigidBody& body) {
        body.m_velocity = FromBullet(standIn.getLinearVelocity());
        body.m_angularVelocity = FromBullet(standIn.getAngularVelocity());
        body.m_pose.position += FromBullet(standIn.getCenterOfMassPosition()) - body.CenterOfMass();
    }

    btSequentialImpulseConstraintSolver m_solver;
    const btContactSolverInfo m_settings = SolverSettings();
    btRigidBody m_immovable{0, nullptr, nullptr};
    // Deques, because growing at the end leaves the addresses of earlier elements valid, and the
    // lists below point at them.
    std::deque<btRigidBody> m_standIns;
    std::deque<btPersistentManifold> m_manifolds;
    std::vector<RigidBody*> m_bodies;
    std::vector<btCollisionObject*> m_usedStandIns;
    std::vector<btPersistentManifold*> m_usedManifolds;
};

ContactSolver::ContactSolver() : m_bullet(std::make_unique<Bullet>()) {}

ContactSolver::~ContactSolver() = default;

void ContactSolver::Solve(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        if (!touch.isTrigger) m_bullet->Add(touch);
    }
    m_bullet->Solve();
}

}  // namespace smudgery
