/*
 * Turns authored sizes and the object's transform into a world-space solid, and enrols the
 * collider in the physics world while it is enabled. WorldShape sets the pose and leaves the
 * extents to each subclass's Measure. Setters that alter the shape merely raise a flag, which
 * ColliderSet answers by measuring again at its next refresh.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Schema.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace smudgery {

static const Registration<BoxCollider, SphereCollider, CapsuleCollider> registration;

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("center", &Collider::m_center).Field("isTrigger", &Collider::m_isTrigger);
    schema.Field("friction", &Collider::m_friction).Field("bounciness", &Collider::m_bounciness);
}

Ref<RigidBody> Collider::AttachedBody() const { return Object().GetInParents<RigidBody>(); }

void Collider::SetCenter(const Vec3& center) {
    m_center = center;
    ShapeChanged();
}

Solid Collider::WorldShape() const {
    Solid shape{.center = Object().TransformPoint(m_center), .rotation = Object().Rotation()};
    // Sizes ignore mirroring: a scale of -2 measures like 2.
    Measure(glm::abs(Object().Scale()), shape);
    return shape;
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    const Solid::Surface nearest = WorldShape().NearestSurface(point);
    // The distance is signed, and zero or less means that the point is on the surface or inside.
    return nearest.distance > 0 ? nearest.point : point;
}

void Collider::IgnoreCollision(Collider& other, bool ignore) {
    const auto note = [ignore](Collider& owner, Collider& partner) {
        // Removing the partner first keeps repeated calls from adding duplicates, and entries
        // whose collider is gone are swept out on the way.
        std::erase_if(owner.m_ignored, [&](const Ref<Collider>& entry) { return !entry || entry == &partner; });
        if (ignore) owner.m_ignored.emplace_back(partner);
    };
    // Both sides keep a note, so CanMeet need ask only one of them, whichever comes first.
    note(*this, other);
    note(other, *this);
}

bool Collider::Ignores(const Collider& other) const {
    return std::ranges::any_of(m_ignored, [&](const Ref<Collider>& entry) { return entry == &other; });
}

void Collider::OnEnable() { Service<PhysicsWorld>().Colliders().Add(*this); }

void Collider::OnDisable() { Service<PhysicsWorld>().Colliders().Remove(*this); }

void BoxCollider::Describe(Schema<BoxCollider>& schema) { schema.Base<Collider>().Field("size", &BoxCollider::m_size); }

void BoxCollider::SetSize(const Vec3& size) {
    m_size = size;
    ShapeChanged();
}

void BoxCollider::Measure(const Vec3& scale, Solid& shape) const { shape.halfSize = glm::abs(m_size) * scale / 2.0f; }

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Base<Collider>().Field("radius", &SphereCollider::m_radius);
}

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

void SphereCollider::Measure(const Vec3& scale, Solid& shape) const {
    // A sphere can't stretch into an ellipsoid: radius 0.5 under a scale of (1, 3, 2) becomes 1.5.
    shape.radius = std::abs(m_radius) * std::max({scale.x, scale.y, scale.z});
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Base<Collider>().Field("radius", &CapsuleCollider::m_radius).Field("height", &CapsuleCollider::m_height);
}

void CapsuleCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_height = height;
    ShapeChanged();
}

void CapsuleCollider::Measure(const Vec3& scale, Solid& shape) const {
    shape.radius = std::abs(m_radius) * std::max(scale.x, scale.z);
    // This is half the straight part between the cap centres, so the radius must be set first.
    // Height 2 and radius 0.5 at scale 1 give 0.5; a height below twice the radius gives 0, which
    // leaves a sphere.
    shape.halfSize.y = std::max(0.0f, m_height * scale.y / 2 - shape.radius);
}

}  // namespace smudgery
