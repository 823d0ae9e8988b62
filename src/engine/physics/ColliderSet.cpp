/*
 * Keeps a cached world shape, bounds and owning body for each enrolled collider, plus a Bullet
 * bounding-volume tree for finding those near a place. Adding only queues the work: Refresh
 * measures whatever is new, altered or moved and updates its leaf. Near then reads these caches as
 * they stand, while Query refreshes first and filters by layer and trigger. Both hand out the same
 * buffer, so a second search overwrites the first result.
 */
#include "engine/physics/ColliderSet.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/RigidBody.h"

namespace smudgery {
namespace {

/// A moving collider's leaf is this much larger than its bounds, so that most steps leave the tree as it is.
constexpr float kLeafMargin = 0.5f;

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

void Collect(const btDbvtNode& node, const btDbvtVolume& volume, std::vector<const ColliderSet::Entry*>& found) {
    if (!Intersect(node.volume, volume)) return;
    if (node.isleaf()) {
        found.push_back(static_cast<const ColliderSet::Entry*>(node.data));
    } else {
        for (const btDbvtNode* child : node.childs) Collect(*child, volume, found);
    }
}

}  // namespace

ColliderSet::ColliderSet() : m_tree(std::make_unique<btDbvt>()) {}

ColliderSet::~ColliderSet() = default;

void ColliderSet::Add(Collider& collider) {
    // Each entry is allocated on its own because tree leaves point to it, and its address must
    // survive growth of the list.
    Entry& entry = *m_entries.emplace_back(std::make_unique<Entry>());
    entry.collider = &collider;
    entry.object = &collider.Object();
    // Tickets only rise and entries are appended, so the list stays sorted by ticket. Remove's
    // binary search depends on that.
    entry.ticket = collider.m_ticket = ++m_lastTicket;
    // Makes the next Refresh measure the collider and insert its leaf.
    collider.m_shapeChanged = true;
}

void ColliderSet::Remove(Collider& collider) {
    const uint64_t ticket = std::exchange(collider.m_ticket, 0);
    const auto entry = std::ranges::lower_bound(m_entries, ticket, {}, &Entry::ticket);
    // A collider that leaves before its first refresh has no leaf yet. Otherwise the leaf must go
    // before the entry it points to.
    if ((*entry)->leaf) m_tree->remove((*entry)->leaf);
    m_entries.erase(entry);
}

void ColliderSet::Add(RigidBody& body) {
    m_bodies.push_back(&body);
    m_bodiesChanged = true;
}

void ColliderSet::Remove(RigidBody& body) {
    std::erase(m_bodies, &body);
    // Entries may still cache this body, so the next Refresh has to look up every owner again.
    m_bodiesChanged = true;
}

bool ColliderSet::Holds(const Ref<Collider>& collider, uint64_t ticket) {
    // A live reference isn't enough: a collider that was switched off and on again carries a new
    // ticket, and the old one no longer matches.
    return collider && collider->m_ticket == ticket;
}

bool ColliderSet::CanMeet(const Collider& a, const Collider& b) {
    return Layers::CollidingWith(a.Object().Layer()).Has(b.Object().Layer()) && !a.Ignores(b);
}

const std::vector<std::unique_ptr<ColliderSet::Entry>>& ColliderSet::Refresh() {
    const bool bodiesChanged = std::exchange(m_bodiesChanged, false);
    for (const auto& entry : m_entries) {
        if (entry->collider->m_shapeChanged || entry->transformVersion != entry->object->TransformVersion()) {
            Update(*entry);
        } else if (bodiesChanged) {
            // The collider itself hasn't changed, so its shape and leaf stay; only its owner may
            // differ.
            entry->body = BodyOf(*entry->object);
        }
    }
    return m_entries;
}

void ColliderSet::Update(Entry& entry) {
    entry.collider->m_shapeChanged = false;
    entry.shape = entry.collider->WorldShape();
    entry.bounds = entry.shape.WorldBounds();
    entry.transformVersion = entry.object->TransformVersion();
    entry.body = BodyOf(*entry.object);

    btDbvtVolume volume = VolumeOf(entry.bounds);
    if (entry.leaf) {
        // Bullet leaves the tree alone while the old leaf still contains the new bounds, and
        // otherwise reinserts the leaf with the margin added. First insertion uses exact bounds,
        // so colliders that never move keep tight leaves.
        m_tree->update(entry.leaf, volume, kLeafMargin);
    } else {
        entry.leaf = m_tree->insert(volume, &entry);
    }
}

RigidBody* ColliderSet::BodyOf(const SceneObject& object) const {
    // Walking up from the object in the outer loop makes the nearest body win. Only bodies in the
    // set count; others are passed over.
    for (const SceneObject* owner = &object; owner; owner = owner->Parent().Get()) {
        for (RigidBody* body : m_bodies) {
            if (&body->Object() == owner) return body;
        }
    }
    return nullptr;
}

const std::vector<const ColliderSet::Entry*>& ColliderSet::Near(const Bounds& bounds) {
    m_found.clear();
    if (m_tree->m_root) Collect(*m_tree->m_root, VolumeOf(bounds), m_found);
    // Padded leaves can match where the real bounds don't reach, so the hits are tested again
    // against the exact ones.
    std::erase_if(m_found, [&](const Entry* entry) { return !Overlap(entry->bounds, bounds); });
    // The order of the tree depends on how it was built and changed; sorting by ticket gives
    // callers the order of joining instead.
    std::ranges::sort(m_found, {}, &Entry::ticket);
    return m_found;
}

const std::vector<const ColliderSet::Entry*>& ColliderSet::Query(const Bounds& bounds, LayerMask layers,
                                                                 Triggers triggers) {
    Refresh();
    Near(bounds);
    std::erase_if(m_found, [&](const Entry* entry) {
        return !layers.Has(entry->object->Layer()) || (triggers == Triggers::Ignore && entry->collider->IsTrigger());
    });
    return m_found;
}

}  // namespace smudgery
