#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Physics.h"

struct btDbvt;
struct btDbvtNode;

namespace smudgery {

/// The colliders that take part in the physics, with what is cached about each, in the order in which they joined.
class ColliderSet {
public:
    struct Entry {
        Collider* collider = nullptr;
        SceneObject* object = nullptr;
        uint32_t transformVersion = 0;
        uint64_t ticket = 0;
        /// Null for a static collider.
        RigidBody* body = nullptr;
        Bounds bounds;
        Solid shape;
        btDbvtNode* leaf = nullptr;
    };

    ColliderSet();
    ~ColliderSet();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// Whether the collider has been in the set ever since it got this ticket.
    static bool Holds(const Ref<Collider>& collider, uint64_t ticket);
    /// Whether a solid or a trigger of the one is to meet the other at all.
    static bool CanMeet(const Collider& a, const Collider& b);

    const std::vector<RigidBody*>& Bodies() const { return m_bodies; }
    /// Catches up with the objects that have moved.
    const std::vector<std::unique_ptr<Entry>>& Refresh();
    /// The entries whose bounds, as of the last refresh, reach into these. Valid until the next call.
    const std::vector<const Entry*>& Near(const Bounds& bounds);
    /// The same, as of now, for those that a query asks for.
    const std::vector<const Entry*>& Query(const Bounds& bounds, LayerMask layers, Triggers triggers);

private:
    void Update(Entry& entry);
    RigidBody* BodyOf(const SceneObject& object) const;

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::vector<RigidBody*> m_bodies;
    std::unique_ptr<btDbvt> m_tree;
    std::vector<const Entry*> m_found;
    uint64_t m_lastTicket = 0;
    bool m_bodiesChanged = false;
};

}  // namespace smudgery
