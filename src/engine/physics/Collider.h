#pragma once

#include <vector>

#include "engine/physics/Solid.h"
#include "engine/scene/Component.h"

namespace smudgery {

class RigidBody;

/// A shape that follows its object's transform, scale included. It belongs to the nearest RigidBody on its object or
/// above; without one it is static. It takes part in the physics while it is active and enabled.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    /// Null for a static collider.
    Ref<RigidBody> AttachedBody() const;

    /// A trigger reports what overlaps it and stops nothing.
    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger) { m_isTrigger = isTrigger; }
    /// Of two colliders in touch the lower friction counts, and the higher bounciness.
    float Friction() const { return m_friction; }
    void SetFriction(float friction) { m_friction = friction; }
    float Bounciness() const { return m_bounciness; }
    void SetBounciness(float bounciness) { m_bounciness = bounciness; }

    /// In the object's space.
    const Vec3& Center() const { return m_center; }
    void SetCenter(const Vec3& center);

    Solid WorldShape() const;
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }
    /// The point itself when it is inside.
    Vec3 ClosestPoint(const Vec3& point) const;

    /// Lets the two pass through each other unreported, or meet again. It lasts through deactivation.
    void IgnoreCollision(Collider& other, bool ignore = true);
    bool Ignores(const Collider& other) const;

protected:
    void ShapeChanged() { m_shapeChanged = true; }

private:
    friend class ColliderSet;

    /// Sets the half size and the radius for an object of this scale, which has no negative part.
    virtual void Measure(const Vec3& scale, Solid& shape) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 m_center;
    bool m_isTrigger = false;
    float m_friction = 0.6f;
    float m_bounciness = 0;
    std::vector<Ref<Collider>> m_ignored;
    bool m_shapeChanged = false;
    /// Counts up with every collider that joins the physics; 0 while this one is out of it.
    uint64_t m_ticket = 0;
};

class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    const Vec3& Size() const { return m_size; }
    void SetSize(const Vec3& size);

private:
    void Measure(const Vec3& scale, Solid& shape) const override;

    Vec3 m_size{1};
};

/// Grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    void Measure(const Vec3& scale, Solid& shape) const override;

    float m_radius = 0.5f;
};

/// Stands along its object's y axis; the height includes the caps.
class CapsuleCollider : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    float Height() const { return m_height; }
    void SetHeight(float height);

private:
    void Measure(const Vec3& scale, Solid& shape) const override;

    float m_radius = 0.5f;
    float m_height = 2;
};

}  // namespace smudgery
