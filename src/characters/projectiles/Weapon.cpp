/*
 * Fires bursts of pooled projectiles from a magazine that refills round by round. The first frame
 * fetches the pool and the bullet template's Projectile, whose values give range, damage and kind
 * of flight. Shoot spends a round and leaves the burst to a routine, while OnFrame runs the
 * reload. The shot and its preview both use CalculateShootVector, so they agree on the reach.
 */
#include "characters/projectiles/Weapon.h"

#include "characters/projectiles/ArchMesh.h"
#include "characters/projectiles/Projectile.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "foundation/PoolManager.h"
#include "match/GameManager.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {

namespace {

constexpr int kPoolSize = 10;
constexpr float kShooterHeight = 0.5f;
constexpr float kNarrowestAim = 1;

}  // namespace

static const Registration<Weapon> registration;

void Weapon::Describe(Schema<Weapon>& schema) {
    schema.Field("m_bullet", &Weapon::m_bullet)
        .Field("m_reloadDuration", &Weapon::m_reloadDuration)
        .Field("m_maxNumRounds", &Weapon::m_maxNumRounds)
        .Field("m_burst", &Weapon::m_burst)
        .Field("m_burstDelay", &Weapon::m_burstDelay)
        .Field("m_spreadX", &Weapon::m_spreadX)
        .Field("m_spreadY", &Weapon::m_spreadY)
        .Field("m_uniformSpread", &Weapon::m_uniformSpread)
        .Field("m_shootingArea", &Weapon::m_shootingArea)
        .Field("m_explosionArea", &Weapon::m_explosionArea);
}

void Weapon::OnFirstFrame() {
    // This is the template's own component, read for its values and never fired.
    m_baseProjectile = m_bullet ? m_bullet->Get<Projectile>() : nullptr;
    m_bulletPool = PoolManager::instance->GetPool(m_bullet, kPoolSize);
    m_numRounds = m_maxNumRounds;
    m_reloadTime = m_reloadDuration;
}

void Weapon::OnFrame() {
    if (m_bulletPool) m_bulletPool->Update();
    // With a full magazine the timer rests at its full value, so the wait starts with the next
    // shot. Rounds come one per wait: an empty magazine of 2 with a duration of 1 takes about 2
    // seconds to fill.
    if (m_numRounds >= m_maxNumRounds) return;
    m_reloadTime -= Time::Delta();
    if (m_reloadTime > 0) return;
    ++m_numRounds;
    m_reloadTime = m_reloadDuration;
}

float Weapon::GetRange() const { return m_baseProjectile ? m_baseProjectile->m_maxDistance : 1; }

float Weapon::GetDamage() const { return m_baseProjectile ? static_cast<float>(m_baseProjectile->m_damage) : 1; }

// The mean of three even draws gathers around the middle, since an extreme result needs all three
// near the same end. Draws of -6, 3 and 9 give 2.
float Weapon::NormalRandom(float min, float max) {
    constexpr int kDraws = 3;
    float sum = 0;
    for (int draw = 0; draw < kDraws; ++draw) sum += Random::Range(min, max);
    return sum / kDraws;
}

Vec3 Weapon::CalculateShootVector(float x, float z) const {
    const Vec3 aim(x, 0, z);
    if (!m_baseProjectile) return aim;
    // A parabolic throw keeps the length of the aim, so an aim of length 0.5 with a range of 8
    // lands 4 away. A straight shot is normalized first and goes the full 8.
    return (m_baseProjectile->m_movement == Projectile::MovementType::PARABLE ? aim : Normalized(aim)) * GetRange();
}

void Weapon::Shoot(float x, float z, Ref<SceneObject> anchor, int playerId, int teamId, Ref<Collider> col) {
    if (!CanShoot()) return;
    // Spent here and not in the routine, so a burst costs one round however many projectiles it
    // has.
    --m_numRounds;
    StartRoutine(DelayedShoot(x, z, anchor, playerId, teamId, col));
}

// The direction and length are fixed when the burst starts, but the anchor's position is read for
// each projectile, so a burst follows a moving shooter. Spread turns a shot without changing its
// length.
Routine Weapon::DelayedShoot(float x, float z, Ref<SceneObject> anchor, int playerId, int teamId, Ref<Collider> col) {
    const Vec3 shot = CalculateShootVector(x, z);
    for (int i = 0; i < m_burst; ++i) {
        const float yaw = SpreadAngle(m_spreadX, i);
        const float pitch = SpreadAngle(m_spreadY, i);
        const Ref<SceneObject> bullet = TakeFrom(m_bulletPool);
        // A pool with nothing to give ends the burst, and the round stays spent.
        if (!bullet) co_return;
        GameManager::instance->GetTeamColorScheme(teamId).Tint(*bullet);
        bullet->Get<Projectile>()->Shoot(anchor->Position(), Euler(pitch, yaw, 0) * Normalized(shot), Length(shot),
                                         playerId, teamId, col, kShooterHeight, 0);
        if (m_burstDelay > 0) co_await Seconds{m_burstDelay};
    }
}

float Weapon::SpreadAngle(float spread, int index) const {
    if (!m_uniformSpread) return NormalRandom(-spread, spread);
    // Spaces the burst evenly from one side to the other: a spread of 10 and a burst of 3 give
    // -10, 0 and 10.
    return Lerp(-spread, spread, InverseLerp(0, static_cast<float>(m_burst - 1), static_cast<float>(index)));
}

void Weapon::ShowAim(bool show, float x, float z) {
    const float blastRadius = m_baseProjectile ? m_baseProjectile->m_explosionRadius : 0;
    m_shootingArea->Object().SetActive(show);
    m_explosionArea->Object().SetActive(show && blastRadius > 0);
    if (!show) return;

    const Vec3 shot = CalculateShootVector(x, z);
    // The spread counts to either side, so the sector is twice as wide: 10 gives 20. The lower
    // limit keeps a weapon without spread from having a sector of no width.
    m_shootingArea->SetAngle(std::max(kNarrowestAim, 2 * m_spreadX));
    m_shootingArea->SetRadius(Length(shot));
    m_shootingArea->RegenerateIfDirty();
    m_explosionArea->Object().SetPosition(Object().Position() + shot);
    m_explosionArea->SetRadius(blastRadius);
    m_explosionArea->RegenerateIfDirty();
}

}  // namespace smudgery
