/*
 * Drains the carried bucket as its owner paints tiles, and hands whatever is left to the
 * projectile when it is thrown. The grass painter's signal drives the draining, while OnFrame()
 * only matches the hand animation to walking. Emptying and throwing both set done, so a bucket
 * that is gone cannot run empty again.
 */
#include "characters/skills/thrown/SkillBucket.h"

#include "arena/GrassBrushes.h"
#include "characters/BucketSupply.h"
#include "characters/Player.h"
#include "characters/projectiles/ProjectileBucket.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Schema.h"
#include "match/GameManager.h"

namespace smudgery {

namespace {

constexpr float kSlowestWalk = 0.1f;

}  // namespace

static const Registration<SkillBucket> registration;

void SkillBucket::Describe(Schema<SkillBucket>& schema) {
    schema.Base<SkillBomb>()
        .Field("m_paintDuration", &SkillBucket::m_paintDuration)
        .Field("m_paintRemaining", &SkillBucket::m_paintRemaining)
        .Field("m_animSpeedUp", &SkillBucket::m_animSpeedUp);
}

void SkillBucket::OnFirstFrame() {
    SkillBomb::OnFirstFrame();
    if (const Ref<GrassTilePainter> brush = m_player->grassPainter()) {
        brush->OnTilePainted.Connect(*this, [this](float tiles) { ReduceRemainingPaint(tiles); });
    }
    m_animation = handObject() ? handObject()->GetInChildren<Animation>() : nullptr;
    if (m_animation) m_animation->SetSpeed("Bucket_carried", m_animSpeedUp);
}

void SkillBucket::OnFrame() {
    SkillBomb::OnFrame();
    if (!m_animation) return;
    const bool walking = m_player->grounded && Length(m_player->Speed()) > kSlowestWalk;
    // Acts only on a change, since Play() would start the clip over each frame; a clip that has
    // ended counts as not playing and restarts.
    if (walking != m_animation->IsPlaying()) walking ? m_animation->Play() : m_animation->Stop();
}

void SkillBucket::Execute(float z, float x) {
    const Projectile* bucket = Loaded();
    if (!bucket) return;
    // The amount goes onto the loaded projectile before the base throws it.
    if (const Ref<ProjectileBucket> paint = bucket->Get<ProjectileBucket>()) paint->m_remainingPaint = m_paintRemaining;
    SkillBomb::Execute(z, x);
    done = true;
    ++GameManager::instance->m_numSkillBuckets;
}

void SkillBucket::ReduceRemainingPaint(float value) {
    // One that has been dropped lingers until the frame ends.
    if (!IsAvailable() || m_player->item() != this) return;
    m_paintRemaining -= value;
    // With 0.4 tiles left, painting 0.5 gives -0.1: done flips to true and the loss is reported
    // once, however many tiles follow.
    if (m_paintRemaining > 0 || std::exchange(done, true)) return;
    m_player->UnequipPaintBucket();
    BucketSupply::ReportLost();
}

}  // namespace smudgery
