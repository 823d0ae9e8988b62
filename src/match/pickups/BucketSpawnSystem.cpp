/*
 * Adjusts the number of paint buckets to the progress of the match. m_numSpawnedItems counts
 * pending cool-downs as well as buckets, so it grows when a spawn is scheduled, not when
 * TrySpawn() succeeds. Raising the target adds spawns at once; lowering it removes nothing, and
 * the surplus goes as buckets leave play.
 */
#include "match/pickups/BucketSpawnSystem.h"

#include "app/InstanceManager.h"
#include "engine/assets/Schema.h"
#include "foundation/Pool.h"
#include "foundation/PoolManager.h"
#include "match/GameManager.h"
#include "match/pickups/ItemBucket.h"

namespace smudgery {

static const Registration<BucketSpawnSystem> registration;

void BucketSpawnSystem::Describe(Schema<BucketSpawnSystem>& schema) {
    schema.Base<SpawnSystem>()
        .Field("m_spawnPoints", &BucketSpawnSystem::m_spawnPoints)
        .Field("m_maxItems", &BucketSpawnSystem::m_maxItems);
}

void BucketSpawnSystem::OnCreate() { InstanceManager::Instance()->m_itemBucketSystem = this; }

void BucketSpawnSystem::OnFirstFrame() {
    m_objectPool = PoolManager::instance->GetPool(m_itemBox, m_maxItems.at(0));
    ScheduleUpTo(m_maxItems.at(0));
}

void BucketSpawnSystem::OnFrame() {
    // With four slices, a timer value of 0.6 gives 2.4 and so slice 2. A value of 1 gives 4, which
    // is out of range, and the last target stays in force.
    const int slice = TruncateToInt(GameManager::instance->GameTimerDelta() * static_cast<float>(m_maxItems.size()));
    if (slice >= 0 && slice < std::ssize(m_maxItems)) ScheduleUpTo(m_maxItems[slice]);
    RunCooldowns();
}

void BucketSpawnSystem::AddNewCooldown() {
    if (m_numTargetSpawnedItems >= m_numSpawnedItems) return SpawnSystem::AddNewCooldown();
    // With a target of 3 and a count of 5, the first two buckets lost only lower the count; the
    // third is replaced.
    --m_numSpawnedItems;
}

void BucketSpawnSystem::ForceSpawnItem(const Vec3& position, float remainingPaint) {
    const Ref<SceneObject> bucket = SpawnAt(position);
    if (const Ref<ItemBucket> paint = bucket ? bucket->Get<ItemBucket>() : nullptr)
        paint->SetRemainingPaint(remainingPaint);
}

bool BucketSpawnSystem::TrySpawn() {
    const Ref<SceneObject> bucket = SpawnOnFreePoint(m_spawnPoints);
    if (const Ref<ItemBucket> paint = bucket ? bucket->Get<ItemBucket>() : nullptr) paint->ResetPaintDuration();
    return static_cast<bool>(bucket);
}

Ref<SceneObject> BucketSpawnSystem::NewPickup() { return TakeFrom(m_objectPool); }

void BucketSpawnSystem::ScheduleUpTo(int target) {
    m_numTargetSpawnedItems = target;
    for (; m_numSpawnedItems < target; ++m_numSpawnedItems) m_cooldowns.push_back(0);
}

}  // namespace smudgery
