/*
 * Fetches buckets and item boxes by the same route: SearchTarget chooses the nearest one as
 * m_target, the shared GoapAction update runs, and UpdateAction then looks at the character to see
 * whether the pickup has arrived. Neither action calls anything to take it; coming within
 * kPickUpRange is as far as they go. The bucket action has two sources to compare and may search
 * again on arrival.
 */
#include "bots/actions/GoapPickUps.h"

#include "app/InstanceManager.h"
#include "bots/actions/GoapUtils.h"
#include "characters/Player.h"
#include "characters/projectiles/ProjectileBucket.h"
#include "characters/skills/Skill.h"
#include "engine/assets/Schema.h"
#include "match/pickups/BucketSpawnSystem.h"
#include "match/pickups/ItemSpawnSystem.h"

namespace smudgery {

using namespace GoapConstants;

namespace {

const Registration<GoapPickBucket, GoapPickItem> registration;

constexpr float kPickUpRange = 0.1f;

Ref<SceneObject> NearestPickup(Ref<SpawnSystem> spawner, const Vec3& center) {
    return spawner ? spawner->SearchClosesItem(center, GoapUtils::kAnyDistance) : nullptr;
}

}  // namespace

void GoapPickBucket::Describe(Schema<GoapPickBucket>& schema) { schema.Base<GoapAction>(); }

GoapPickBucket::GoapPickBucket() {
    m_preconditions.SetValue(ITEM_BUCKET_EXISTS, true);
    m_effects.SetValue(ITEM_BUCKET, true);
    m_rangeDistance = kPickUpRange;
}

void GoapPickBucket::SearchTarget(const Vec3& center) {
    const Ref<SceneObject> lying = NearestPickup(InstanceManager::Instance()->m_itemBucketSystem, center);
    const Ref<SceneObject> thrown = ProjectileBucket::SearchClosest(center);
    if (!lying && !thrown) return;
    // The comparison is strict, so equal distances go to the thrown bucket: lying at 2 and thrown
    // at 3 takes the lying one, both at 2 the thrown one.
    const bool takesLying =
        !thrown || (lying && Distance(lying->Position(), center) < Distance(thrown->Position(), center));
    m_target = takesLying ? lying : thrown;
    SearchPathToTarget(m_target->Position());
}

void GoapPickBucket::UpdateAction() {
    GoapAction::UpdateAction();
    m_done = m_player->BucketEquipped();
    // In range without a bucket means that this one was not collected, so the search starts over
    // from where the character stands.
    if (m_isInRange && !m_done) SearchTarget(m_player->GetPosition());
}

bool GoapPickBucket::IsValid() const { return GoapUtils::IsThereALooseBucket() && m_target && m_target->IsActive(); }

void GoapPickItem::Describe(Schema<GoapPickItem>& schema) { schema.Base<GoapAction>(); }

GoapPickItem::GoapPickItem() {
    m_preconditions.SetValue(ITEM_BOX_EXISTS, true);
    m_preconditions.SetValue(EMPTY_ITEM_SLOT, true);
    m_effects.SetValue(ITEM, true);
    m_rangeDistance = kPickUpRange;
}

void GoapPickItem::SearchTarget(const Vec3& center) {
    // An empty search leaves m_target as it was; IsValid fails as long as it is null.
    if (const Ref<SceneObject> box = NearestPickup(InstanceManager::Instance()->m_itemBoxSystem, center))
        m_target = box;
}

void GoapPickItem::UpdateAction() {
    GoapAction::UpdateAction();
    m_done = static_cast<bool>(m_player->item());
}

bool GoapPickItem::IsValid() const { return !m_player->item() && m_target; }

}  // namespace smudgery
