#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace smudgery {

class Collider;
class ColliderSet;

/// Lets the physics move its object, with the colliders on it and below it.
///
/// Between physics steps the object is shown interpolated, up to one step behind Position(). Moving the object itself
/// moves the body there too. A body comes to rest when it is deactivated.
class RigidBody : public Component {
public:
    static void Describe(Schema<RigidBody>& schema);

    Vec3 Position() const;
    Quat Rotation() const;
    /// Puts the body and its object there at once.
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    /// Moves it in the coming physics step: drawn smoothly, and reporting contacts. Unless it is kinematic, the body
    /// stops at a static collider in its way.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);

    const Vec3& Velocity() const { return m_velocity; }
    void SetVelocity(const Vec3& velocity);
    /// Radians a second, about the world's axes.
    const Vec3& AngularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(const Vec3& velocity);
    void AddImpulse(const Vec3& impulse);
    void AddImpulseAt(const Vec3& impulse, const Vec3& worldPoint);

    /// Nothing pushes a kinematic body, and it has no velocity.
    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool isKinematic);
    bool UsesGravity() const { return m_useGravity; }
    void SetUseGravity(bool useGravity) { m_useGravity = useGravity; }
    /// Contacts and impulses don't turn a body whose rotation is frozen.
    void SetFreezeRotation(bool freeze) { m_freezeRotation = freeze; }
    float Mass() const { return m_mass; }

private:
    friend class ContactFinder;
    friend class ContactSolver;
    friend class PhysicsWorld;

    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Takes over whatever someone else has done to the object's transform.
    void FollowObject();
    void Show(const Pose& pose);
    /// Carries out MovePosition and MoveRotation.
    void BeginStep(ColliderSet& colliders);
    void Accelerate(const Vec3& gravity);
    void Advance(ColliderSet& colliders);
    /// Moves the body, but not through a static collider.
    void Sweep(const Vec3& motion, ColliderSet& colliders);
    void Interpolate(float blend);

    /// Derives the hull, the centre of mass and the inertia from the solid colliders.
    void Weigh();
    bool IsDynamic() const { return !m_isKinematic; }
    Vec3 CenterOfMass() const { return m_pose.position + m_pose.rotation * m_localCenter; }
    float Inertia() const { return m_mass * m_inertiaPerMass; }

    float m_mass = 1;
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    bool m_freezeRotation = false;

    Vec3 m_velocity;
    Vec3 m_angularVelocity;
    Pose m_pose;
    Pose m_previousPose;
    /// The object's world pose as this body left it.
    Pose m_shownPose;
    uint32_t m_shownVersion = 0;
    /// Whether MovePosition has steered it since it last became kinematic.
    bool m_steered = false;
    std::optional<Vec3> m_nextPosition;
    std::optional<Quat> m_nextRotation;

    /// The bulkiest solid collider; null until the body is weighed, and for a body without one.
    Ref<Collider> m_hull;
    float m_hullThickness = 0;
    Vec3 m_localCenter;
    float m_inertiaPerMass = 1;
};

}  // namespace smudgery
