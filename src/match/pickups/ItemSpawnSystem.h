#pragma once

#include "match/pickups/SpawnSystem.h"

namespace smudgery {

/// Keeps item boxes on the map, in their own mode or in the variant that has them everywhere.
class ItemSpawnSystem : public SpawnSystem {
public:
    static void Describe(Schema<ItemSpawnSystem>& schema);

    void ForceSpawnItem(const Vec3& position) { SpawnAt(position); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { RunCooldowns(); }
    bool TrySpawn() override;

    Points m_spawnPoints;
    int m_maxItems = 0;
};

/// Gives whoever touches it a random item.
class ItemBox : public Component {
public:
    static void Describe(Schema<ItemBox>& schema);

    static inline int s_itemsOnScene = 0;

private:
    void OnEnable() override { ++s_itemsOnScene; }
    void OnDisable() override { --s_itemsOnScene; }
    void OnLateFrame() override;
    void OnTriggerBegin(Collider& other) override;

    /// Degrees a second.
    float m_rotationSpeed = 360;
    /// The question mark, which faces the camera.
    Ref<SceneObject> m_interrogationBase;
    Ref<SceneObject> m_particlePrefab;
};

}  // namespace smudgery
