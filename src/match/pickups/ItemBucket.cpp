/*
 * Runs a bucket's time on the ground and settles what becomes of a thrown one. A bucket on the
 * ground leaves the map by being equipped or by falling off the level; both ways free its spawn
 * point through the spawner and then deactivate it, but only the fall schedules a replacement. The
 * gauge is a separate object that is shown, hidden and destroyed along with the bucket.
 */
#include "match/pickups/ItemBucket.h"

#include "app/Bus.h"
#include "app/InstanceManager.h"
#include "characters/projectiles/ProjectileBucket.h"
#include "engine/assets/Schema.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "foundation/GameObjectExt.h"
#include "frontend/hud/Follow3DUI.h"
#include "frontend/hud/GameUI.h"
#include "match/GameManager.h"
#include "match/cameras/CameraManager.h"
#include "match/pickups/BucketSpawnSystem.h"
#include "match/pickups/Collector.h"

namespace smudgery {
namespace {

const Registration<ItemBucket, BucketTransfer> registration;

constexpr float kGaugeHeight = 1;
/// Below this a bucket has fallen off the level.
constexpr float kLostHeight = -10;

BucketSpawnSystem& Spawner() { return *InstanceManager::Instance()->m_itemBucketSystem; }

}  // namespace

void ItemBucket::Describe(Schema<ItemBucket>& schema) {
    schema.Field("m_axeUIView", &ItemBucket::m_axeUIView).Field("m_paintDuration", &ItemBucket::m_paintDuration);
}

void ItemBucket::SetRemainingPaint(float paint) {
    m_paintRemaining = paint;
    // The image is null until CreateGauge() has run, so earlier calls only store the amount. With
    // 4 of 10 tiles left, the gauge is filled to 0.4.
    if (m_progressImage) m_progressImage->SetFillAmount(paint / m_paintDuration);
}

void ItemBucket::OnBroadcastSignal(BroadcastEventType, const BroadcastEventInfo&) { m_rigidbody->SetKinematic(false); }

void ItemBucket::OnCreate() {
    m_rigidbody = Get<RigidBody>();
    ResetPaintDuration();
}

void ItemBucket::OnEnable() {
    ++s_itemsOnScene;
    if (m_uiView) m_uiView->SetActive(true);
}

void ItemBucket::OnDisable() {
    --s_itemsOnScene;
    if (m_uiView) m_uiView->SetActive(false);
}

void ItemBucket::OnFirstFrame() {
    CreateGauge();
    if (GameManager::instance->m_state != GameManager::State::CHAR_SELECTION) return;
    // During character selection the bucket is held still; the GAME_STARTED signal, the only one
    // listened for here, hands it back to physics.
    m_rigidbody->SetKinematic(true);
    Bus::Listen(*this, {BroadcastEventType::GAME_STARTED});
}

void ItemBucket::OnLateFrame() {
    if (Object().Position().y >= kLostHeight) return;
    Spawner().ItemPickedUp(Object());
    Spawner().AddNewCooldown();
    Object().SetActive(false);
}

void ItemBucket::OnDestroy() {
    // The gauge hangs under the HUD's anchor rather than under the bucket, so it has to be
    // destroyed separately.
    if (m_uiView) m_uiView->Destroy();
}

void ItemBucket::OnTriggerStay(Collider& other) {
    const Ref<Player> player = CollectorOf(other);
    if (!player || player->IsStunned() || player->BucketEquipped()) return;
    // A refusal leaves the bucket on the ground, still listed and with its point taken.
    if (!player->EquipPainBucket(m_paintRemaining, m_paintDuration)) return;
    // No cool-down is added here, because a carried bucket still counts as in play.
    Spawner().ItemPickedUp(Object());
    Object().SetActive(false);  // Which also stops its body, and keeps it from being taken twice.
}

void ItemBucket::CreateGauge() {
    if (!m_axeUIView) return;
    m_uiView = m_axeUIView->Instantiate(GameUI::instance->m_ingameAnchor);
    Follow3DUI& follower = *m_uiView->Get<Follow3DUI>();
    follower.m_followTransform = Object();
    follower.m_upModifier = kGaugeHeight;
    follower.m_asignedCamera = CameraManager::instance->GetGameCamera();
    m_progressImage = GameObjectExt::FindObjectRecursive(*m_uiView, "progress")->Get<Image>();
    SetRemainingPaint(m_paintRemaining);
}

void BucketTransfer::OnCreate() { m_projectile = Get<ProjectileBucket>(); }

void BucketTransfer::OnDisable() {
    // m_started rules out a projectile that is disabled before its first frame, which was never
    // under way and so is no loss.
    if (m_started && !m_transfered && m_projectile) m_projectile->ReportLoss();
}

void BucketTransfer::OnContactBegin(const Contact& contact) {
    const Ref<Player> player = CollectorOf(contact.other);
    if (!player || player->m_teamId != m_projectile->m_teamId) return;
    // This has to be set before the object is deactivated, because OnDisable() reads it to decide
    // whether to report a loss.
    m_transfered = true;
    Object().SetActive(false);
}

}  // namespace smudgery
