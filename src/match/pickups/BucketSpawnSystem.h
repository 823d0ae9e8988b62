#pragma once

#include "match/pickups/SpawnSystem.h"

namespace smudgery {

class Pool;

/// Keeps as many paint buckets in play as a schedule asks for. One is in play, on the ground, carried or thrown, until
/// it is spent or lost.
class BucketSpawnSystem : public SpawnSystem {
public:
    static void Describe(Schema<BucketSpawnSystem>& schema);

    /// A bucket has left play; to be called exactly once for each. It is replaced unless the schedule has shrunk.
    void AddNewCooldown() override;
    /// Puts a bucket that is still in play back on the ground.
    void ForceSpawnItem(const Vec3& position, float remainingPaint);

    /// Those waiting to be replaced included.
    int BucketsInPlay() const { return m_numSpawnedItems; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    bool TrySpawn() override;
    Ref<SceneObject> NewPickup() override;

    void ScheduleUpTo(int target);

    Points m_spawnPoints;
    /// How many buckets to have in play, for each of so many equal slices of the match.
    std::vector<int> m_maxItems;
    Pool* m_objectPool = nullptr;
    int m_numSpawnedItems = 0;
    int m_numTargetSpawnedItems = 0;
};

}  // namespace smudgery
