/*
 * Runs each physics step in a fixed order: bodies begin their move and pick up speed, touches are
 * found and solved, bodies advance with the solved velocities, and changes in touch are reported.
 * Around the steps it shows the bodies at their exact or blended poses.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/assets/Assets.h"
#include "engine/physics/ContactFinder.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TouchReports.h"

namespace smudgery {
namespace {

struct PhysicsSettings {
    static void Describe(Schema<PhysicsSettings>& schema) { schema.Field("gravity", &PhysicsSettings::gravity); }

    Vec3 gravity;
};

}  // namespace

PhysicsWorld::PhysicsWorld() {
    if (const auto* settings = Assets::Load<PhysicsSettings>("Physics")) m_gravity = settings->gravity;
}

void PhysicsWorld::BeforePhysics() {
    for (RigidBody* body : m_colliders.Bodies()) body->Interpolate(1);
}

void PhysicsWorld::StepPhysics() {
    for (RigidBody* body : m_colliders.Bodies()) {
        body->BeginStep(m_colliders);
        body->Accelerate(m_gravity);
    }
    // Keeps the last step's touches for the report, which tells beginnings and ends by comparing
    // both lists.
    std::swap(m_touches, m_earlierTouches);
    ContactFinder::Find(m_colliders, m_touches);
    m_solver.Solve(m_touches);
    for (RigidBody* body : m_colliders.Bodies()) body->Advance(m_colliders);
    ReportTouches(m_earlierTouches, m_touches);
}

void PhysicsWorld::AfterPhysics(float blend) {
    for (RigidBody* body : m_colliders.Bodies()) body->Interpolate(blend);
}

}  // namespace smudgery
