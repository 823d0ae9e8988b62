/*
 * Looks the spawner up anew on each call: a lost bucket adds a cooldown there, one put down spawns
 * with the paint it has left.
 */
#include "characters/BucketSupply.h"

#include "app/InstanceManager.h"
#include "match/pickups/BucketSpawnSystem.h"

namespace smudgery {

void BucketSupply::ReportLost() {
    if (const auto spawner = InstanceManager::Instance()->m_itemBucketSystem) spawner->AddNewCooldown();
}

void BucketSupply::PutDown(const Vec3& position, float remainingPaint) {
    if (const auto spawner = InstanceManager::Instance()->m_itemBucketSystem)
        spawner->ForceSpawnItem(position, remainingPaint);
}

}  // namespace smudgery
