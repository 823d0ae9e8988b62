#pragma once

#include "characters/projectiles/Projectile.h"

namespace smudgery {

/// The thrown paint bucket. Where it bursts it leaves a pick-up with the paint that it has not spent.
class ProjectileBucket : public Projectile {
public:
    static void Describe(Schema<ProjectileBucket>& schema);

    /// The bucket in flight nearest to that point; null when none flies.
    static Ref<SceneObject> SearchClosest(const Vec3& center);

    void OnTilePainted(float value);
    /// Tells the spawner that this bucket has left play, unless its throw is accounted for already.
    void ReportLoss();

    // The buckets in flight. Each leaves when it is disabled, so nothing outlives its scene.
    static inline int s_itemsOnScene = 0;
    static inline std::vector<Ref<ProjectileBucket>> s_spawnedProjectiles;

    float m_remainingPaint = 0;

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    int PaintExplosion() override;
    void SpawnCorpse() override;
    void OnLost() override;

    bool m_accountedFor = false;
};

}  // namespace smudgery
