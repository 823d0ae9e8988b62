/*
 * Fills the map with item boxes at the start and replaces each one that is taken after a
 * cool-down. A box's trigger does the whole hand-over: it gives the item, frees the spawn point,
 * queues the replacement, shows the burst and destroys the box. The box finds its spawner through
 * InstanceManager, where OnCreate() registers it.
 */
#include "match/pickups/ItemSpawnSystem.h"

#include "app/InstanceManager.h"
#include "engine/assets/Schema.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/Pool.h"
#include "foundation/PoolManager.h"
#include "match/GameManager.h"
#include "match/pickups/Collector.h"
#include "profile/ABTestingData.h"

namespace smudgery {

static const Registration<ItemSpawnSystem, ItemBox> registration;

void ItemSpawnSystem::Describe(Schema<ItemSpawnSystem>& schema) {
    schema.Base<SpawnSystem>()
        .Field("m_spawnPoints", &ItemSpawnSystem::m_spawnPoints)
        .Field("m_maxItems", &ItemSpawnSystem::m_maxItems);
}

void ItemSpawnSystem::OnCreate() { InstanceManager::Instance()->m_itemBoxSystem = this; }

void ItemSpawnSystem::OnFirstFrame() {
    const bool isWanted = GameManager::instance->m_gamemode == GameMode::BOX_ITEMS ||
                          InstanceManager::Instance()->abTesting().ItemBoxIsMainMode();
    // Deactivated before anything is spawned, so a match without boxes starts with none.
    if (!isWanted) return Object().SetActive(false);
    // These skip the cool-downs. With 3 free points and m_maxItems at 5, three boxes appear and
    // the other two attempts are dropped.
    for (int i = 0; i < m_maxItems; ++i) TrySpawn();
}

// A box that finds no free point is dropped rather than kept waiting.
bool ItemSpawnSystem::TrySpawn() {
    SpawnOnFreePoint(m_spawnPoints);
    return true;
}

void ItemBox::Describe(Schema<ItemBox>& schema) {
    schema.Field("m_rotationSpeed", &ItemBox::m_rotationSpeed)
        .Field("m_interrogationBase", &ItemBox::m_interrogationBase)
        .Field("m_particlePrefab", &ItemBox::m_particlePrefab);
}

void ItemBox::OnLateFrame() {
    Object().SetRotation(AngleAxis(m_rotationSpeed * Time::Delta(), kUp) * Object().Rotation());
    // Turned after the box, so that the spin doesn't carry the question mark away from the camera.
    if (const Ref<Camera> camera = Camera::Main()) m_interrogationBase->LookAt(camera->Object().Position());
}

void ItemBox::OnTriggerBegin(Collider& other) {
    const Ref<Player> player = CollectorOf(other);
    if (!player || !GameManager::instance->IsPlaying()) return;
    // A character without an empty slot gets nothing, yet the box is used up and replaced all the
    // same.
    if (player->HasEmptyItemSlot()) {
        player->AddRandomItem(false);
        if (player == GameManager::instance->m_player) Audio::Play("pickup");
    }

    ItemSpawnSystem& spawner = *InstanceManager::Instance()->m_itemBoxSystem;
    // Needs the box's parent to free the point, so it comes before the box is destroyed.
    spawner.ItemPickedUp(Object());
    spawner.AddNewCooldown();
    if (const Ref<SceneObject> burst = TakeFrom(PoolManager::instance->GetPool(m_particlePrefab, 2)))
        burst->SetPosition(Object().Position());
    // At once, so that a second character can't take it in the same frame.
    Object().DestroyNow();
}

}  // namespace smudgery
