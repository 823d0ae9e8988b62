/*
 * Keeps one pooled projectile loaded ahead of the throw, tinted and boosted for its owner.
 * Loaded() fills the empty slot, Throw() launches what is in it and refills it, and OnDestroy()
 * gives an unthrown one back to its pool. Subclasses choose the template and may override whether
 * blasts paint.
 */
#include "characters/skills/thrown/ThrownSkill.h"

#include "characters/Player.h"
#include "characters/projectiles/Projectile.h"
#include "foundation/PoolManager.h"
#include "match/GameManager.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {

namespace {

constexpr int kPoolSize = 2;

}  // namespace

void ThrownSkill::OnFirstFrame() {
    HandItemSkill::OnFirstFrame();
    Loaded();
}

void ThrownSkill::OnDestroy() {
    HandItemSkill::OnDestroy();
    if (!m_projectile) return;
    // Loaded() and ApplyBoost() changed this copy's values, so they are put back before the pool
    // can hand it to another owner.
    m_projectile->RestoreAuthoredValues();
    const Ref<PoolReturn> ticket = m_projectile->Get<PoolReturn>();
    if (Pool* pool = ticket ? ticket->originPool() : nullptr) pool->Return(m_projectile->Object());
}

bool ThrownSkill::CanActivate() const { return IsAvailable() && m_player->grounded && m_projectile; }

float ThrownSkill::GetAIRange() const { return m_projectile ? m_projectile->m_maxDistance : 1; }

bool ThrownSkill::BlastPaints() const { return GameManager::instance->GameModePaints(); }

float ThrownSkill::LaunchHeight() const { return m_player->bulletAnchor->LocalPosition().y; }

Projectile* ThrownSkill::Loaded() {
    if (m_projectile) return m_projectile.Get();
    Pool* pool = PoolManager::instance->GetPool(ProjectileTemplate(), kPoolSize);
    const Ref<SceneObject> copy = pool ? pool->Get(false) : nullptr;
    m_projectile = copy ? copy->Get<Projectile>() : nullptr;
    // Set anew at each attempt, so IsUnusable() tells how the latest one went.
    m_unloadable = !m_projectile;
    if (!m_projectile) return nullptr;
    OwnerColors().Tint(m_projectile->Object());
    if (!BlastPaints()) m_projectile->m_explosionPaints = false;
    // Comes after m_projectile is set, because the overrides read it.
    ApplyBoost();
    return m_projectile.Get();
}

Projectile* ThrownSkill::Throw(const Vec3& direction, float shooterHeight, float restHeight) {
    Projectile* thrown = Loaded();
    if (!thrown) return nullptr;
    thrown->Object().SetActive(true);
    thrown->Shoot(m_player->bulletAnchor->Position(), direction, thrown->m_maxDistance, m_player->id(),
                  m_player->TeamId(), m_player->m_collider, shooterHeight, restHeight);
    // Cleared first, or Loaded() would return the projectile that has just left instead of taking
    // a new one.
    m_projectile = nullptr;
    Loaded();
    return thrown;
}

}  // namespace smudgery
