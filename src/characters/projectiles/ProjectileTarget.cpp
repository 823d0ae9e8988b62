/*
 * Switches its own object off once the projectile is inactive or has stopped; with none assigned
 * it does nothing.
 */
#include "characters/projectiles/ProjectileTarget.h"

#include "characters/projectiles/Projectile.h"
#include "engine/assets/Schema.h"

namespace smudgery {

static const Registration<ProjectileTarget> registration;

void ProjectileTarget::OnFrame() {
    if (m_projectile && (!m_projectile->Object().IsActive() || m_projectile->Stopped())) Object().SetActive(false);
}

}  // namespace smudgery
