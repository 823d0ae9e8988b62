/*
 * A thrown bucket carries a paint balance that shrinks with the tiles it paints in flight and with
 * its blast. A throw is settled with the supply at most once: either the rest is put down as a
 * pick-up, or the bucket is reported lost. Enabling starts a throw and enters the bucket in the
 * static list that the search reads; disabling takes it out again.
 */
#include "characters/projectiles/ProjectileBucket.h"

#include "arena/GrassBrushes.h"
#include "characters/BucketSupply.h"
#include "engine/assets/Schema.h"

namespace smudgery {

static const Registration<ProjectileBucket> registration;

void ProjectileBucket::Describe(Schema<ProjectileBucket>& schema) { schema.Base<Projectile>(); }

Ref<SceneObject> ProjectileBucket::SearchClosest(const Vec3& center) {
    if (s_spawnedProjectiles.empty()) return nullptr;
    const auto distance = [&](const Ref<ProjectileBucket>& bucket) {
        return SqrLength(bucket->Object().Position() - center);
    };
    return std::ranges::min(s_spawnedProjectiles, {}, distance)->Object();
}

void ProjectileBucket::OnFirstFrame() {
    if (const Ref<GrassTilePainter> brush = Get<GrassTilePainter>()) {
        brush->OnTilePainted.Connect(*this, [this](float tiles) { OnTilePainted(tiles); });
    }
}

void ProjectileBucket::OnEnable() {
    // The object is reused from a pool, so the mark of the last throw has to be cleared, or this
    // one would never be settled.
    m_accountedFor = false;
    ++s_itemsOnScene;
    s_spawnedProjectiles.emplace_back(*this);
}

void ProjectileBucket::OnDisable() {
    Projectile::OnDisable();
    --s_itemsOnScene;
    std::erase_if(s_spawnedProjectiles,
                  [this](const Ref<ProjectileBucket>& bucket) { return !bucket || bucket == this; });
}

void ProjectileBucket::OnTilePainted(float value) {
    // The brush goes on through its square after the tile that emptied the bucket.
    if (!Object().IsActive()) return;
    m_remainingPaint -= value;
    if (m_remainingPaint <= 0) OnLost();
}

int ProjectileBucket::PaintExplosion() {
    const int painted = Projectile::PaintExplosion();
    m_remainingPaint -= static_cast<float>(painted);
    return painted;
}

void ProjectileBucket::SpawnCorpse() {
    // A balance of exactly 0 counts as spent, so no empty pick-up is put down.
    if (m_remainingPaint <= 0) return ReportLoss();
    if (!std::exchange(m_accountedFor, true)) BucketSupply::PutDown(Object().Position(), m_remainingPaint);
}

void ProjectileBucket::ReportLoss() {
    if (!std::exchange(m_accountedFor, true)) BucketSupply::ReportLost();
}

void ProjectileBucket::OnLost() {
    // Settles the throw before the base class deactivates the object.
    ReportLoss();
    Projectile::OnLost();
}

}  // namespace smudgery
