/*
 * Keeps the books for pickups: which are on the map, which spawn points they occupy, and how long
 * until the next ones. Subclasses choose the points in TrySpawn() and may supply pooled objects
 * through NewPickup().
 */
#include "match/pickups/SpawnSystem.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "foundation/FindLeast.h"

namespace smudgery {

void SpawnSystem::Describe(Schema<SpawnSystem>& schema) {
    schema.Field("m_itemBox", &SpawnSystem::m_itemBox).Field("m_itemCooldown", &SpawnSystem::m_itemCooldown);
}

void SpawnSystem::ItemPickedUp(SceneObject& item) {
    std::erase(m_spawnedItems, &item);
    // A pickup placed by SpawnAt() alone has no point in this list, so nothing is freed for it.
    std::erase(m_usedSpawnPosition, item.Parent());
}

Ref<SceneObject> SpawnSystem::SearchClosesItem(const Vec3& position, float maxDistance) const {
    const auto isOnTheMap = [](const Ref<SceneObject>& item) { return item && item->IsActive(); };
    const auto sqrDistance = [&](const Ref<SceneObject>& item) { return SqrLength(item->Position() - position); };
    return FindLeast(m_spawnedItems, isOnTheMap, sqrDistance, maxDistance * maxDistance).value_or(nullptr);
}

void SpawnSystem::RunCooldowns() {
    // Runs from the back, so that erasing an entry doesn't shift those still to be visited.
    for (size_t i = m_cooldowns.size(); i-- > 0;) {
        m_cooldowns[i] -= Time::Delta();
        if (m_cooldowns[i] <= 0 && TrySpawn()) m_cooldowns.erase(m_cooldowns.begin() + static_cast<ptrdiff_t>(i));
    }
}

Ref<SceneObject> SpawnSystem::SpawnOnFreePoint(const Points& points) {
    Points free = points;
    for (const Ref<SceneObject>& used : m_usedSpawnPosition) std::erase(free, used);
    if (free.empty()) return nullptr;

    const Ref<SceneObject> point = Random::Pick(free);
    // The point is marked as used only once a pickup exists; a failed one would otherwise block it
    // for good.
    const Ref<SceneObject> item = SpawnAt(point->Position());
    if (!item) return nullptr;
    item->SetParent(point);
    m_usedSpawnPosition.push_back(point);
    return item;
}

Ref<SceneObject> SpawnSystem::SpawnAt(const Vec3& position) {
    const Ref<SceneObject> item = NewPickup();
    if (!item) return nullptr;
    item->SetPosition(position);
    item->SetRotation({});
    m_spawnedItems.emplace_back(item);
    return item;
}

}  // namespace smudgery
