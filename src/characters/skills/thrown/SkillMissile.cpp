/*
 * Fires a missile in a straight line, along the aim or, when there is none, toward a target that
 * AutoAim() picks. ApplyBoost() sets stun and stripe width on the loaded missile and sizes the
 * preview bar to match, so what is shown follows the projectile now held. Execute() then adds the
 * general paint boost to the missile that has left.
 */
#include "characters/skills/thrown/SkillMissile.h"

#include "arena/GrassBrushes.h"
#include "characters/Player.h"
#include "characters/projectiles/Projectile.h"
#include "characters/skills/Aiming.h"
#include "engine/assets/Schema.h"

namespace smudgery {

namespace {

constexpr float kShooterHeight = 0.5f;

}  // namespace

static const Registration<SkillMissile> registration;

void SkillMissile::Describe(Schema<SkillMissile>& schema) {
    schema.Base<HandItemSkill>()
        .Field("m_missiles", &SkillMissile::m_missiles)
        .Field("m_handItems", &SkillMissile::m_handItems)
        .Field("m_previewObject", &SkillMissile::m_previewObject)
        .Field("m_previewWidth", &SkillMissile::m_previewWidth);
}

void SkillMissile::OnFirstFrame() {
    // Made before the base call: Loaded() runs ApplyBoost() there, which scales this bar.
    m_previewInstance = InstantiateHidden(m_previewObject, m_player->bulletAnchor);
    ThrownSkill::OnFirstFrame();
    CreateHandObject(m_handItems);
}

void SkillMissile::OnDestroy() {
    ThrownSkill::OnDestroy();
    // The bar was made on the player's bulletAnchor, not on this skill's own object, so it is
    // destroyed explicitly.
    if (m_previewInstance) m_previewInstance->Destroy();
}

void SkillMissile::ApplyBoost() {
    if (!m_projectile) return;
    const float boost = 1 + m_player->m_boostMissilePaintStun;
    // Works from the initial stun, so repeated calls do not add up: 2 with a boost of 0.5 is 3
    // each time.
    m_projectile->m_stun = m_projectile->m_initialStun * boost;

    const Ref<GrassTilePainter> brush = m_projectile->Get<GrassTilePainter>();
    if (brush) brush->SetScale(brush->m_initialScale * boost);
    // The bar is one unit wide and long, so its scale is its size: preview width 2 at brush scale
    // 1.5 gives 3.
    const float width = m_previewWidth * (brush ? brush->scale() : 1);
    if (m_previewInstance) m_previewInstance->SetLocalScale({width, 1, m_projectile->m_maxDistance});
}

bool SkillMissile::StunsPlayers() const { return m_projectile && m_projectile->m_stun > 0; }

void SkillMissile::Execute(float z, float x) {
    if (!Loaded()) return;
    // The check above keeps Throw() from returning null here. The aim is normalized, so a slight
    // push flies as far as a full one. AutoAim() runs before the throw, while GetAIRange() can
    // still read this missile.
    const Projectile& missile = *Throw(z != 0 || x != 0 ? Normalized(Vec3(x, 0, z)) : AutoAim(), kShooterHeight, 0);
    PlaySound(missile.m_shootSound);
    if (const Ref<GrassTilePainter> brush = missile.Get<GrassTilePainter>()) {
        brush->SetPlayer(m_player);
        // Multiplies the scale that ApplyBoost() left: an initial 1 with boosts of 0.5 and 0.2
        // ends at 1.8.
        brush->SetScale(brush->scale() * (1 + m_player->m_boostSkillPaint));
    }
}

Vec3 SkillMissile::AutoAim() {
    const float range = GetAIRange();
    const Vec3 forward = m_player->Object().Forward();
    const Aiming::Targets targets = Aiming::FindTargets(*m_player, range);
    // With no enemy about, it is fired toward a tree however far that is.
    const Vec3 offset = targets.enemy ? *targets.Nearest() : Normalized(targets.tree.value_or(forward));
    // With an enemy about, a nearest target 10 units away at range 8 means firing forward. A
    // tree's offset already has length 1 and so passes for a range of 1 or more.
    return Length(offset) > range ? forward : Normalized(offset);
}

void SkillMissile::ShowInput(float z, float x) {
    if (!m_previewInstance) return;
    m_previewInstance->SetActive(true);
    m_previewInstance->SetRotation(LookRotation({x, 0, z}));
}

void SkillMissile::HideInput() {
    if (m_previewInstance) m_previewInstance->SetActive(false);
}

}  // namespace smudgery
