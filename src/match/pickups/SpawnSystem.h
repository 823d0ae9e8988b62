#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

/// What the spawners of pickups share: pickups on spawn points, and cool-downs until the next ones.
class SpawnSystem : public Component {
public:
    static void Describe(Schema<SpawnSystem>& schema);

    /// Takes the pickup off the map's list, and frees the point it hangs under.
    void ItemPickedUp(SceneObject& item);
    /// Schedules a replacement.
    virtual void AddNewCooldown() { m_cooldowns.push_back(m_itemCooldown); }
    /// The nearest active pickup that is less than `maxDistance` away.
    Ref<SceneObject> SearchClosesItem(const Vec3& position, float maxDistance) const;

    const std::vector<Ref<SceneObject>>& SpawnedItems() const { return m_spawnedItems; }

protected:
    using Points = std::vector<Ref<SceneObject>>;

    /// Runs the cool-downs. One whose TrySpawn fails is tried again in the next frame.
    void RunCooldowns();
    /// Places a pickup on a random free one of the points; null when none is free.
    Ref<SceneObject> SpawnOnFreePoint(const Points& points);
    /// Places a pickup that takes up no point.
    /// Null when the pick-up's template failed to load.
    Ref<SceneObject> SpawnAt(const Vec3& position);

    Ref<SceneObject> m_itemBox;
    float m_itemCooldown = 0;
    /// Seconds until each pending spawn.
    std::vector<float> m_cooldowns;

private:
    virtual bool TrySpawn() = 0;
    virtual Ref<SceneObject> NewPickup() { return m_itemBox ? Ref<SceneObject>(m_itemBox->Instantiate()) : nullptr; }

    std::vector<Ref<SceneObject>> m_spawnedItems;
    Points m_usedSpawnPosition;
};

}  // namespace smudgery
