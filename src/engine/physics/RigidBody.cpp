/*
 * Moves a body through the physics step and keeps its scene object in line with it. The simulation
 * works on m_pose, m_previousPose is where the step began, and m_shownPose is what the object was
 * last given. FollowObject compares the object with that last pose to notice moves made from
 * outside, so it runs before a step or a request builds on m_pose. In a step, BeginStep carries
 * out requested moves, Accelerate changes the speed and, once contacts are solved, Advance moves
 * the body; Interpolate then shows a blend of the last two poses.
 */
#include "engine/physics/RigidBody.h"

#include <stdexcept>

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace smudgery {
namespace {

constexpr float kLightestMass = 0.001f;
/// Radians a second. Anything faster turns too far in one step for its contacts to follow.
constexpr float kFastestSpin = 25;
/// As shares of the hull's thickness: a longer move than the first is swept, with a sphere the size of the second.
/// That sphere is small enough to pass along whatever the hull only rests against.
constexpr float kLongestBlindMove = 0.4f;
constexpr float kSweepRadius = 0.8f;

/// One bad number would spread to every body that this one touches.
const Vec3& Finite(const Vec3& value) {
    // One sum tests all three, as an infinity or NaN carries through it and opposite infinities
    // add up to NaN.
    if (!std::isfinite(value.x + value.y + value.z)) throw std::invalid_argument("a rigid body needs finite vectors");
    return value;
}

// Measured from the middle to the nearest side. A box with half sizes 0.5, 0.2 and 1 gives 0.2, so
// moves longer than 0.08 are swept, with a sphere of radius 0.16.
float ThicknessOf(const Solid& shape) {
    return shape.radius + std::min({shape.halfSize.x, shape.halfSize.y, shape.halfSize.z});
}

}  // namespace

static const Registration<RigidBody> registration;

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field("mass", &RigidBody::m_mass).Field("drag", &RigidBody::m_drag);
    schema.Field("angularDrag", &RigidBody::m_angularDrag).Field("useGravity", &RigidBody::m_useGravity);
    schema.Field("isKinematic", &RigidBody::m_isKinematic).Field("freezeRotation", &RigidBody::m_freezeRotation);
}

Vec3 RigidBody::Position() const {
    const Vec3 shown = Object().Position();
    // If the object is no longer where this body left it, someone has moved it and FollowObject
    // hasn't run yet, so the object's own position counts.
    return IsActiveAndEnabled() && shown == m_shownPose.position ? m_pose.position : shown;
}

Quat RigidBody::Rotation() const {
    const Quat shown = Object().Rotation();
    return IsActiveAndEnabled() && shown == m_shownPose.rotation ? m_pose.rotation : shown;
}

void RigidBody::SetPosition(const Vec3& position) {
    Object().SetPosition(Finite(position));
    // Read back from the object, because FollowObject later compares with exactly what the object
    // returns. Setting all three poses keeps Interpolate from sliding the body over from its old
    // place.
    m_pose.position = m_previousPose.position = m_shownPose.position = Object().Position();
    m_nextPosition.reset();
}

void RigidBody::SetRotation(const Quat& rotation) {
    Object().SetRotation(rotation);
    m_pose.rotation = m_previousPose.rotation = m_shownPose.rotation = Object().Rotation();
    m_nextRotation.reset();
}

void RigidBody::MovePosition(const Vec3& position) {
    // Takes over earlier outside moves first. Otherwise BeginStep would notice them later and drop
    // this request, as it does for a move made after it.
    FollowObject();
    m_nextPosition = Finite(position);
    m_steered = true;
}

void RigidBody::MoveRotation(const Quat& rotation) {
    FollowObject();
    m_nextRotation = glm::normalize(rotation);
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    if (IsDynamic()) m_velocity = Finite(velocity);
}

void RigidBody::SetAngularVelocity(const Vec3& velocity) {
    if (IsDynamic()) m_angularVelocity = Finite(velocity);
}

// An impulse of 10 on a mass of 2 adds a speed of 5. The lower limit matters before OnEnable has
// applied it to m_mass.
void RigidBody::AddImpulse(const Vec3& impulse) { SetVelocity(m_velocity + impulse / std::max(m_mass, kLightestMass)); }

void RigidBody::AddImpulseAt(const Vec3& impulse, const Vec3& worldPoint) {
    AddImpulse(impulse);
    if (m_freezeRotation || !IsActiveAndEnabled()) return;
    // The centre of mass depends on the current pose and on the weighing, so both are brought up
    // to date before the lever arm is taken.
    FollowObject();
    Weigh();
    SetAngularVelocity(m_angularVelocity + Cross(worldPoint - CenterOfMass(), impulse) / Inertia());
}

void RigidBody::SetKinematic(bool isKinematic) {
    // Setting the same value again must not stop a moving body.
    if (std::exchange(m_isKinematic, isKinematic) == isKinematic) return;
    m_velocity = m_angularVelocity = Vec3(0);
    m_steered = false;
}

void RigidBody::OnEnable() {
    m_mass = std::max(m_mass, kLightestMass);
    m_pose = m_previousPose = m_shownPose = {Object().Position(), Object().Rotation()};
    // Makes the next BeginStep weigh the body again if it is dynamic.
    m_hull = nullptr;
    Service<PhysicsWorld>().Colliders().Add(*this);
}

void RigidBody::OnDisable() {
    Service<PhysicsWorld>().Colliders().Remove(*this);
    m_velocity = m_angularVelocity = Vec3(0);
    m_nextPosition.reset();
    m_nextRotation.reset();
    m_steered = false;
}

void RigidBody::FollowObject() {
    const uint32_t version = Object().TransformVersion();
    // An unchanged version means nobody has touched the transform since Show, which spares the
    // comparisons below. Position and rotation are then checked apart, so turning the object
    // doesn't cancel a pending MovePosition.
    if (std::exchange(m_shownVersion, version) == version) return;
    if (const Vec3 position = Object().Position(); position != m_shownPose.position) {
        m_pose.position = m_previousPose.position = m_shownPose.position = position;
        m_nextPosition.reset();
    }
    if (const Quat rotation = Object().Rotation(); rotation != m_shownPose.rotation) {
        m_pose.rotation = m_previousPose.rotation = m_shownPose.rotation = rotation;
        m_nextRotation.reset();
    }
}

void RigidBody::Show(const Pose& pose) {
    if (pose.position == m_shownPose.position && pose.rotation == m_shownPose.rotation) return;
    if (pose.position != m_shownPose.position) Object().SetPosition(pose.position);
    if (pose.rotation != m_shownPose.rotation) Object().SetRotation(pose.rotation);
    m_shownPose = {Object().Position(), Object().Rotation()};
    // Taken after the changes above, so that FollowObject doesn't mistake them for someone else's.
    m_shownVersion = Object().TransformVersion();
}

void RigidBody::Interpolate(float blend) {
    FollowObject();
    Pose pose = m_pose;
    if (blend < 1) {
        // From x = 1 to x = 2, a blend of 0.25 shows 1.25.
        pose.position = Lerp(m_previousPose.position, m_pose.position, blend);
        if (m_previousPose.rotation != m_pose.rotation) {
            pose.rotation = Lerp(m_previousPose.rotation, m_pose.rotation, blend);
        }
    }
    Show(pose);
}

void RigidBody::BeginStep(ColliderSet& colliders) {
    FollowObject();
    if (IsDynamic() && !m_hull) Weigh();
    // Set before the requested moves, so that Interpolate spreads them over the frames that
    // follow.
    m_previousPose = m_pose;
    if (m_nextPosition) {
        colliders.Refresh();
        Sweep(*std::exchange(m_nextPosition, std::nullopt) - m_pose.position, colliders);
    }
    if (m_nextRotation) m_pose.rotation = *std::exchange(m_nextRotation, std::nullopt);
    // The colliders move with the object, so it has to be in place before touches are looked for.
    Show(m_pose);
}

void RigidBody::Accelerate(const Vec3& gravity) {
    if (!IsDynamic()) return;
    if (m_useGravity) m_velocity += gravity * Time::kPhysicsStep;
    // The clamp keeps strong drag from reversing the motion. For a step of 0.02 s, a drag of 10
    // would keep 0.8 of the speed and one of 50 or more would stop the body.
    m_velocity *= Clamp01(1 - m_drag * Time::kPhysicsStep);
    m_angularVelocity *= m_freezeRotation ? 0 : Clamp01(1 - m_angularDrag * Time::kPhysicsStep);
}

void RigidBody::Advance(ColliderSet& colliders) {
    if (!IsDynamic()) return;
    Sweep(m_velocity * Time::kPhysicsStep, colliders);
    m_angularVelocity = ClampLength(m_angularVelocity, kFastestSpin);
    if (const Vec3 axis = Normalized(m_angularVelocity); axis != Vec3(0)) {
        const Vec3 center = CenterOfMass();
        const Quat turn = glm::angleAxis(Length(m_angularVelocity) * Time::kPhysicsStep, axis);
        m_pose.rotation = glm::normalize(turn * m_pose.rotation);
        // Turns the body about its centre of mass instead of its origin. With the centre 1 above
        // the origin, a quarter turn about z would carry it to (-1, 0, 0); moving the origin by
        // (1, 1, 0) puts it back at (0, 1, 0).
        m_pose.position += center - CenterOfMass();
    }
    Show(m_pose);
}

void RigidBody::Sweep(const Vec3& motion, ColliderSet& colliders) {
    const float length = Length(motion);
    // Short moves are left to the contacts. A move of length 0 also ends here, before the division
    // by length.
    if (!IsDynamic() || !m_hull || length <= kLongestBlindMove * m_hullThickness || m_hull->IsTrigger() ||
        !m_hull->IsActiveAndEnabled()) {
        m_pose.position += motion;
        return;
    }
    // The solver may have shifted the body since its object was last put in place.
    const Solid hull = m_hull->WorldShape();
    const Ray path{hull.center + m_pose.position - m_shownPose.position, motion / length};
    const float radius = kSweepRadius * ThicknessOf(hull);
    Bounds swept = Bounds::FromCenter(path.origin, Vec3(2 * radius));
    swept.Include(Bounds::FromCenter(path.At(length), Vec3(2 * radius)));

    float free = length;
    for (const ColliderSet::Entry* entry : colliders.Near(swept)) {
        // Only colliders without a body stop the sweep; those with one are left to the contact
        // solver.
        if (entry->body || entry->collider->IsTrigger() || !ColliderSet::CanMeet(*m_hull, *entry->collider)) continue;
        // Each hit shortens the next cast, so the nearest one wins whatever the order.
        if (const auto hit = entry->shape.Cast(path, radius, free)) free = hit->distance;
    }
    // A move of 2 with a hit at 0.5 is cut to a quarter. The velocity stays as it is, and the
    // hull, being larger than the sphere, now overlaps the obstacle, where the next step can find
    // the touch.
    m_pose.position += motion * (free / length);
}

// Children that belong to another body don't count. Without any solid collider the earlier values
// stay, and BeginStep tries again each step while m_hull is null. A box's moments average to its
// squared diagonal / 18 per unit of mass: a unit cube gives 3 / 18, or 1/6.
void RigidBody::Weigh() {
    std::optional<Bounds> extent;
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>()) {
        if (collider->IsTrigger() || !collider->IsEnabled() || collider->AttachedBody() != this) continue;
        const Solid shape = collider->WorldShape();
        // The first collider always replaces the hull, so that a thickness from an earlier
        // weighing can't shut it out.
        if (!extent || ThicknessOf(shape) > m_hullThickness) {
            m_hull = collider;
            m_hullThickness = ThicknessOf(shape);
        }
        if (!extent) extent = shape.WorldBounds();
        extent->Include(shape.WorldBounds());
    }
    if (!extent) return;
    m_localCenter = Inverse(Object().Rotation()) * (extent->Center() - Object().Position());
    // That of a solid box of this extent, averaged over its axes.
    m_inertiaPerMass = std::max(SqrLength(extent->Size()) / 18, 1e-4f);
}

}  // namespace smudgery
