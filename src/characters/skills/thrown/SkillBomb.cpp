/*
 * Throws a bomb along the given aim, or picks a target itself when there is none. An aim is a
 * share of the bomb's greatest distance, for the throw as for the preview. Boosts are written to
 * the projectile, not to the skill.
 */
#include "characters/skills/thrown/SkillBomb.h"

#include "characters/Player.h"
#include "characters/projectiles/Projectile.h"
#include "characters/skills/Aiming.h"
#include "engine/assets/Schema.h"

namespace smudgery {

namespace {

// Shared by the throw and its previewed arc, so that the two agree.
constexpr float kRestHeight = 0.25f;

}  // namespace

static const Registration<SkillBomb> registration;

void SkillBomb::Describe(Schema<SkillBomb>& schema) {
    schema.Base<HandItemSkill>()
        .Field("m_bomb", &SkillBomb::m_bomb)
        .Field("m_handBomb", &SkillBomb::m_handBomb)
        .Field("m_throwSound", &SkillBomb::m_throwSound);
}

void SkillBomb::OnFirstFrame() {
    ThrownSkill::OnFirstFrame();
    CreateHandObject(m_handBomb);
}

void SkillBomb::ApplyBoost() {
    if (!m_projectile) return;
    // Starts from the initial values each time, so repeated calls don't add up: a boost of 0.5
    // turns an area of 4 into 6, however often it is applied.
    const float virusBoost = 1 + m_player->m_boostVirusRadiusSpeed;
    m_projectile->m_virusArea = m_projectile->m_initialVirusArea * virusBoost;
    m_projectile->m_virusDuration = m_projectile->m_initialVirusDuration * virusBoost;
    m_projectile->BoostBlast(m_player->m_boostBombPaintStun);
}

// Without a projectile the answer is no, here and for stunning.
bool SkillBomb::IsUsableAgainstTree() const { return m_projectile && m_projectile->m_canKillTree; }

bool SkillBomb::StunsPlayers() const { return m_projectile && m_projectile->m_stun > 0; }

void SkillBomb::Execute(float z, float x) {
    if (!Loaded()) return;
    Throw(z != 0 || x != 0 ? Vec3(x, 0, z) : AutoAim(), LaunchHeight(), kRestHeight);
    PlaySound(m_throwSound);
}

Vec3 SkillBomb::AutoAim() {
    const float range = GetAIRange();
    const Vec3 forward = m_player->Object().Forward();
    const Vec3 offset = Aiming::FindTargets(*m_player, range).Nearest().value_or(forward);
    // Turns a distance into a share of the range: a target 4 units away at a range of 8 gives an
    // aim of length 0.5. One beyond the range gets a full throw straight ahead.
    return Length(offset) > range ? forward : offset / range;
}

void SkillBomb::ShowInput(float z, float x) {
    const Projectile* bomb = Loaded();
    if (!bomb) return;
    const Vec3 offset = Vec3(x, 0, z) * bomb->m_maxDistance;
    // A bomb may have a blast, a virus area or both; the larger one is shown.
    Aiming::ShowBlastArea(*m_player, offset, std::max(bomb->m_explosionRadius, bomb->m_virusArea));
    Aiming::ShowArc(*m_player, offset, {bomb->m_duration, bomb->m_parableWeigth, kRestHeight});
}

void SkillBomb::HideInput() {
    Aiming::HideBlastArea(*m_player);
    Aiming::HideArc(*m_player);
}

}  // namespace smudgery
