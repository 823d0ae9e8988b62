#include "engine/physics/ContactFinder.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <span>

#include "engine/physics/BulletMath.h"
#include "engine/physics/RigidBody.h"

namespace smudgery {
namespace {

using Entry = ColliderSet::Entry;

/// Solids this close count as touching, so that a resting contact doesn't flicker.
constexpr float kContactGap = 0.02f;
/// Surfaces that differ by less than this count as flush.
constexpr float kFlush = 0.005f;

/// Keeps the deepest points of a pair, among those within reach.
class PointSink final : public btDiscreteCollisionDetectorInterface::Result {
public:
    explicit PointSink(Touch& touch) : m_touch(touch) {}

    void Add(Solid::Surface point) {
        if (!(point.distance <= (m_touch.isTrigger ? 0 : kContactGap))) return;
        for (size_t i = 0; i < m_touch.pointCount; ++i) {
            if (point.distance < m_touch.points[i].distance) std::swap(point, m_touch.points[i]);
        }
        if (m_touch.pointCount < Touch::kMaxPoints) m_touch.points[m_touch.pointCount++] = point;
    }

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        Add({FromBullet(point), FromBullet(normal), distance});
    }
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}

private:
    Touch& m_touch;
};

/// A box or a capsule, as Bullet's detectors take it.
struct BulletShape {
    explicit BulletShape(const Solid& shape)
        : box(ToBullet(shape.halfSize)), capsule(shape.radius, 2 * shape.halfSize.y), isBox(shape.radius == 0) {
        box.setMargin(0);
    }

    const btConvexShape* Convex() const { return isBox ? static_cast<const btConvexShape*>(&box) : &capsule; }

    btBoxShape box;
    btCapsuleShape capsule;
    bool isBox;
};

void CollideWithBullet(const Solid& a, const Solid& b, PointSink& sink) {
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = btTransform(ToBullet(a.rotation), ToBullet(a.center));
    input.m_transformB = btTransform(ToBullet(b.rotation), ToBullet(b.center));
    const BulletShape first(a);
    const BulletShape second(b);
    if (first.isBox && second.isBox) {
        btBoxBoxDetector(&first.box, &second.box).getClosestPoints(input, sink, nullptr);
    } else {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depth;
        btGjkPairDetector(first.Convex(), second.Convex(), &simplex, &depth).getClosestPoints(input, sink, nullptr);
    }
}

void Collide(const Solid& a, const Solid& b, Touch& touch) {
    PointSink sink(touch);
    if (a.IsSphere()) {
        const Solid::Surface onB = b.NearestSurface(a.center);
        sink.Add({onB.point, onB.normal, onB.distance - a.radius});
    } else if (b.IsSphere()) {
        const Solid::Surface onA = a.NearestSurface(b.center);
        sink.Add({b.center - onA.normal * b.radius, -onA.normal, onA.distance - b.radius});
    } else {
        CollideWithBullet(a, b, sink);
    }
}

/// A round body near the seam of two flush static colliders also meets the edge of the second, whose slanted normal
/// would make it hop. Such an edge lies in the plane of a deeper contact, and that contact stands in for it.
void SmoothSeams(std::span<Touch> touches) {
    const auto isScenery = [](const Touch& touch) { return !touch.isTrigger && !touch.sides[1].body; };
    for (Touch& touch : touches) {
        if (!isScenery(touch)) continue;
        Solid::Surface& edge = touch.points[0];
        for (const Touch& other : touches) {
            const Solid::Surface& face = other.points[0];
            const bool hides = face.distance < edge.distance && Dot(edge.point - face.point, face.normal) < kFlush;
            if (hides && isScenery(other)) edge = face;
        }
    }
}

Touch::Side SideOf(const Entry& entry) { return {entry.collider, entry.body, entry.ticket}; }

}  // namespace

void ContactFinder::Find(ColliderSet& colliders, std::vector<Touch>& touches) {
    touches.clear();
    for (const auto& mover : colliders.Refresh()) {
        if (!mover->body) continue;
        const size_t first = touches.size();
        for (const Entry* other : colliders.Near({mover->bounds.min - kContactGap, mover->bounds.max + kContactGap})) {
            if (!ShouldTest(*mover, *other)) continue;
            Touch touch{.sides = {SideOf(*mover), SideOf(*other)},
                        .isTrigger = mover->collider->IsTrigger() || other->collider->IsTrigger()};
            Collide(mover->shape, other->shape, touch);
            if (touch.pointCount > 0) touches.push_back(touch);
        }
        if (mover->shape.radius > 0) SmoothSeams(std::span(touches).subspan(first));
    }
    std::ranges::sort(touches, {}, &Touch::Key);
}

bool ContactFinder::ShouldTest(const Entry& mover, const Entry& other) {
    // Two bodies find each other; the older collider speaks for the pair.
    if (other.body == mover.body || (other.body && other.ticket < mover.ticket)) return false;
    const auto moves = [](const RigidBody* body) { return body && (body->IsDynamic() || body->m_steered); };
    const bool isTrigger = mover.collider->IsTrigger() || other.collider->IsTrigger();
    return (isTrigger || moves(mover.body) || moves(other.body)) &&
           ColliderSet::CanMeet(*mover.collider, *other.collider);
}

}  // namespace smudgery
