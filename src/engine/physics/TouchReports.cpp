#include "engine/physics/TouchReports.h"

#include "engine/physics/ColliderSet.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"

namespace smudgery {
namespace {

/// Any receiver may change anything, so each next one is looked up afresh.
template <class Message>
void DeliverTo(const SceneObject& object, TouchPhase phase, Message& message, const Touch& touch) {
    const size_t count = object.Components().size();
    for (size_t i = 0; i < std::min(count, object.Components().size()); ++i) {
        if (!object.IsAlive() || !object.IsActive() || !touch.sides[0].collider || !touch.sides[1].collider) return;
        object.Components()[i]->Deliver(phase, message);
    }
}

void ReportToSide(const Touch& touch, size_t side, TouchPhase phase) {
    const Touch::Side& receiver = touch.sides[side];
    Collider* own = receiver.collider.Get();
    Collider* other = touch.sides[1 - side].collider.Get();
    if (!own || !other) return;

    const auto deliver = [&](auto& message) {
        const SceneObject& object = own->Object();
        DeliverTo(object, phase, message, touch);
        if (receiver.body && &receiver.body->Object() != &object) {
            DeliverTo(receiver.body->Object(), phase, message, touch);
        }
    };
    if (touch.isTrigger) return deliver(*other);

    std::array<ContactPoint, Touch::kMaxPoints> points;
    const size_t count = phase == TouchPhase::End ? 0 : touch.pointCount;
    for (size_t i = 0; i < count; ++i) {
        points[i] = {touch.points[i].point, side == 0 ? touch.points[i].normal : -touch.points[i].normal};
    }
    const Contact contact{*own, *other, std::span(points).first(count)};
    deliver(contact);
}

/// A collider that has left the physics reports nothing more. Once one side has heard of a touch the other hears of
/// it too, though, even if the first has deactivated itself in answer.
void Report(const Touch& touch, TouchPhase phase) {
    for (const Touch::Side& side : touch.sides) {
        if (!ColliderSet::Holds(side.collider, side.ticket)) return;
    }
    ReportToSide(touch, 0, phase);
    ReportToSide(touch, 1, phase);
}

bool Contains(std::span<const Touch> touches, const Touch& touch) {
    return std::ranges::binary_search(touches, touch.Key(), {}, &Touch::Key);
}

}  // namespace

void ReportTouches(std::span<const Touch> before, std::span<const Touch> now) {
    for (const Touch& touch : now) Report(touch, Contains(before, touch) ? TouchPhase::Stay : TouchPhase::Begin);
    for (const Touch& touch : before) {
        if (!Contains(now, touch)) Report(touch, TouchPhase::End);
    }
}

}  // namespace smudgery
