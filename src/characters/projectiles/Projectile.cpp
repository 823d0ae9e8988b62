/*
 * Flies a reusable projectile and sets off its blast. Shoot resets what the last use left behind
 * and works out the starting speed, and OnPhysicsStep then moves the body by that speed. Stick
 * parks it on a surface until ComeLoose frees it. StartDelayedExplosion and Explosion both end in
 * Detonate, the first after a fuse. OnDisable restores the values that may be changed for a single
 * throw.
 */
#include "characters/projectiles/Projectile.h"

#include "arena/GrassManager.h"
#include "characters/hazards/VirusSystem.h"
#include "characters/projectiles/TeamEffects.h"
#include "engine/assets/Schema.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "match/GameManager.h"
#include "match/modes/BattleRoyaleController.h"
#include "profile/colors/Colorize.h"

namespace smudgery {

namespace {

// Shoot divides by the flight time, so it must not reach 0.
constexpr float kShortestFlight = 0.1f;
constexpr float kLostHeight = -10;
constexpr int kCorpsePoolSize = 2;

}  // namespace

static const Registration<Projectile> registration;

void Projectile::Describe(Schema<Projectile>& schema) {
    schema.Field("m_movement", &Projectile::m_movement)
        .Field("m_duration", &Projectile::m_duration)
        .Field("m_maxDistance", &Projectile::m_maxDistance)
        .Field("m_parableWeigth", &Projectile::m_parableWeigth)
        .Field("m_sticky", &Projectile::m_sticky);
    schema.Field("m_damage", &Projectile::m_damage)
        .Field("m_stun", &Projectile::m_stun)
        .Field("m_pushForce", &Projectile::m_pushForce)
        .Field("m_explosionRadius", &Projectile::m_explosionRadius)
        .Field("m_explosionPaints", &Projectile::m_explosionPaints)
        .Field("m_explosionDelay", &Projectile::m_explosionDelay)
        .Field("m_virusArea", &Projectile::m_virusArea)
        .Field("m_virusDuration", &Projectile::m_virusDuration)
        .Field("m_canKillTree", &Projectile::m_canKillTree)
        .Field("m_instaKillTree", &Projectile::m_instaKillTree);
    schema.Field("m_explosionParticleId", &Projectile::m_explosionParticleId)
        .Field("m_idleParticle", &Projectile::m_idleParticle)
        .Field("m_loadExplosionParticle", &Projectile::m_loadExplosionParticle)
        .Field("m_corpse", &Projectile::m_corpse)
        .Field("m_shootSound", &Projectile::m_shootSound)
        .Field("m_explosionSound", &Projectile::m_explosionSound);
}

void Projectile::OnCreate() {
    m_rigidbody = Get<RigidBody>();
    // Stick turns all colliders into triggers, so ComeLoose needs to know which of them were
    // triggers from the start.
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>()) {
        m_collider.push_back({collider, collider->IsTrigger()});
    }
    m_initialExplosionRadius = m_explosionRadius;
    m_initialStun = m_stun;
    m_initialVirusArea = m_virusArea;
    m_initialVirusDuration = m_virusDuration;
    m_initialExplosionPaints = m_explosionPaints;
}

void Projectile::OnDisable() {
    // Ignored collisions belong to a pair of colliders and would otherwise last into the next
    // throw, by someone else.
    IgnoreThrower(nullptr);
    m_stickCollider = nullptr;
    RestoreAuthoredValues();
}

void Projectile::RestoreAuthoredValues() {
    // A boost of 0 multiplies by 1, which brings back both the radius and the stun.
    BoostBlast(0);
    m_virusArea = m_initialVirusArea;
    m_virusDuration = m_initialVirusDuration;
    m_explosionPaints = m_initialExplosionPaints;
}

void Projectile::BoostBlast(float boost) {
    // Scales the authored value, not the current one, so boosts do not add up: a boost of 0.5
    // turns a radius of 4 into 6, and a second one leaves it at 6.
    m_explosionRadius = m_initialExplosionRadius * (1 + boost);
    m_stun = m_initialStun * (1 + boost);
}

float Projectile::CalculateParableV0(float shooterHands, float shootDuration, float objectYBelowSize,
                                     float parableHeight) {
    // Gravity points down, so this is negative. With gravity -10, a weight of 1, a flight of 1 s,
    // hands at height 1 and an end height of 0, the drop is -5 and the starting speed (0 - 1 + 5)
    // / 1 = 4.
    const float drop = Physics::Gravity().y * parableHeight * shootDuration * shootDuration / 2;
    return (objectYBelowSize - shooterHands - drop) / shootDuration;
}

float Projectile::FlightTime(float duration, float magnitude, float maxDistance) {
    // The time shrinks with the distance, so short and long throws are equally fast over the
    // ground. With a duration of 1 and a maximum of 10, a throw of 5 takes 0.5 s; one of 0.5 would
    // take 0.05 s and is held at 0.1 s.
    return maxDistance > 0 ? std::max(duration * magnitude / maxDistance, kShortestFlight) : kShortestFlight;
}

void Projectile::Shoot(const Vec3& pos, const Vec3& dir, float magnitude, int playerId, int teamId,
                       Ref<Collider> toIgnore, float shooterHeight, float objectYBelowSize) {
    // A fuse from the last use must not set off this throw, and with m_exploding still set a new
    // fuse would not start.
    m_delayCoroutine.Stop();
    m_exploding = false;
    // This sets the speed to zero, so it has to come before the new speed is worked out.
    ComeLoose();
    m_launchPoint = pos;
    m_rigidbody->SetPosition(pos);
    m_rigidbody->SetRotation(LookRotation(dir));

    m_time = FlightTime(m_duration, magnitude, m_maxDistance);
    m_speed = dir * magnitude / m_time;
    if (m_movement == MovementType::PARABLE) {
        // Replaces whatever height the direction had, so the arc ends at the wanted height after
        // m_time.
        m_speed.y = CalculateParableV0(shooterHeight, m_time, objectYBelowSize, m_parableWeigth);
    }
    m_teamId = teamId;
    m_playerId = playerId;
    IgnoreThrower(toIgnore);
}

void Projectile::IgnoreThrower(Ref<Collider> thrower) {
    for (const OwnCollider& own : m_collider) {
        if (!own.collider) continue;
        // The old pair is released before the new one is ignored. In the other order, a second
        // throw by the same character would collide with its thrower.
        if (colToIgnore) own.collider->IgnoreCollision(*colToIgnore, false);
        if (thrower) own.collider->IgnoreCollision(*thrower);
    }
    colToIgnore = thrower;
}

void Projectile::OnPhysicsStep() {
    if (m_stopped) return;
    // Its flight is all its own: bumps leave it no speed.
    m_rigidbody->SetVelocity({});
    m_rigidbody->MovePosition(m_rigidbody->Position() + m_speed * Time::Delta());
    if (m_movement == MovementType::PARABLE) {
        // Uses the same weight as CalculateParableV0; with a different one the arc would miss its
        // end height.
        m_speed.y += Physics::Gravity().y * Time::Delta() * m_parableWeigth;
    } else {
        m_time -= Time::Delta();
        // A straight shot that runs out of time vanishes without a blast. An arc has no time limit
        // here.
        if (m_time <= 0) Object().SetActive(false);
    }
}

void Projectile::OnFrame() {
    // When the surface is destroyed or switched off, the projectile starts again from rest.
    if (m_stopped && !(m_stickCollider && m_stickCollider->IsActiveAndEnabled())) ComeLoose();
}

void Projectile::OnLateFrame() {
    if (Object().Position().y < kLostHeight) OnLost();
}

void Projectile::Stick(const Vec3& normal, Collider& surface) {
    PlayEffect(m_idleParticle, true);
    m_speed = {};
    m_stopped = true;
    m_stickCollider = surface;
    m_rigidbody->SetKinematic(true);
    // Turns the projectile's up axis along the surface normal.
    m_rigidbody->SetRotation(Quat(kUp, normal));
    // As triggers, the colliders still report contacts but no longer block anything.
    for (const OwnCollider& own : m_collider) own.collider->SetTrigger(true);
    IgnoreThrower(nullptr);
}

void Projectile::ComeLoose() {
    m_speed = {};
    m_stopped = false;
    m_stickCollider = nullptr;
    m_rigidbody->SetKinematic(false);
    for (const OwnCollider& own : m_collider) own.collider->SetTrigger(own.authoredAsTrigger);
}

void Projectile::StartDelayedExplosion() {
    // Further calls while the fuse burns neither restart it nor add a second one.
    if (!std::exchange(m_exploding, true)) m_delayCoroutine = StartRoutine(BurnFuse());
}

Routine Projectile::BurnFuse() {
    ShowFuse();
    co_await Seconds{m_explosionDelay};
    Detonate();
}

void Projectile::Explosion() {
    // A projectile that is already switched off must not blow up.
    if (!Object().IsActive()) return;
    m_exploding = true;
    // Stops a burning fuse, which would otherwise detonate a second time.
    m_delayCoroutine.Stop();
    ShowFuse();
    Detonate();
}

void Projectile::ShowFuse() {
    PlayEffect(m_idleParticle, false);
    PlayEffect(m_loadExplosionParticle, true);
}

void Projectile::PlayEffect(Ref<ParticlePlaceholderColorize> holder, bool play) {
    // Both the holder and its particle may be missing; then nothing is played.
    const Ref<ParticleSystem> effect =
        holder && holder->particle() ? holder->particle()->Get<ParticleSystem>() : nullptr;
    if (effect) play ? effect->Play() : effect->Stop();
}

void Projectile::Detonate() {
    Explode();
    BreakUp();
}

void Projectile::Explode() {
    GameManager& match = *GameManager::instance;
    const Vec3 position = Object().Position();
    // After the match the blast is silent but can still be seen.
    if (!match.isMatchOver()) Audio::Play(m_explosionSound, position);
    TeamEffects::PlayBlast(m_explosionParticleId, m_teamId, position, m_explosionRadius);
    if (MayPaint()) PaintExplosion();
    match.Explosion({.position = position,
                     .radius = m_explosionRadius,
                     .damage = static_cast<float>(m_damage),
                     .stun = m_stun,
                     .pushforce = m_pushForce,
                     .teamId = m_teamId,
                     .playerId = m_playerId,
                     .killsTrees = m_canKillTree,
                     .instaKillTree = m_instaKillTree,
                     .explosionDelay = m_explosionDelay});
    // An area of 0 means that the projectile carries no virus.
    if (m_virusArea > 0) {
        VirusSystem::Instance->GenerateVirusArea(position, m_teamId, m_playerId, m_virusDuration, m_virusArea);
    }
}

bool Projectile::MayPaint() const {
    const Ref<BattleRoyaleController> royale = GameManager::instance->battleRoyaleController();
    // In a battle royale with m_cleanOnDeath set, a projectile that outlives its team no longer
    // paints. In other matches m_explosionPaints alone decides.
    return m_explosionPaints && (!royale || !royale->m_cleanOnDeath || royale->IsTeamAlive(m_teamId));
}

int Projectile::PaintExplosion() {
    return GrassManager::instance->GrassExplosionCircle(Object().Position(), m_explosionRadius, m_teamId, m_playerId,
                                                        true, true);
}

void Projectile::SpawnCorpse() { TeamEffects::SpawnDebris(m_corpse, m_teamId, Object().Position(), kCorpsePoolSize); }

}  // namespace smudgery
