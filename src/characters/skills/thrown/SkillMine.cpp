/*
 * Throws a mine as far as the aim is pushed, and previews the landing spot, blast area and arc
 * while aiming. Loading and launching are left to ThrownSkill, whose Loaded() calls ApplyBoost()
 * on a fresh mine.
 */
#include "characters/skills/thrown/SkillMine.h"

#include "characters/Player.h"
#include "characters/projectiles/Projectile.h"
#include "characters/skills/Aiming.h"
#include "engine/assets/Schema.h"

namespace smudgery {

static const Registration<SkillMine> registration;

void SkillMine::Describe(Schema<SkillMine>& schema) {
    schema.Base<HandItemSkill>()
        .Field("m_mines", &SkillMine::m_mines)
        .Field("m_handMines", &SkillMine::m_handMines)
        .Field("m_previewObjects", &SkillMine::m_previewObjects)
        .Field("m_throwSound", &SkillMine::m_throwSound);
}

void SkillMine::OnFirstFrame() {
    ThrownSkill::OnFirstFrame();
    CreateHandObject(m_handMines);
    m_previewInstance = InstantiateHidden(m_previewObjects, Object());
}

void SkillMine::ApplyBoost() {
    // Can be called with no mine loaded; the next one gets its boost in Loaded().
    if (m_projectile) m_projectile->BoostBlast(m_player->m_boostMinePaintStun);
}

void SkillMine::Execute(float z, float x) {
    Projectile* mine = Throw({x, 0, z}, LaunchHeight(), 0);
    if (!mine) return;
    // Throw() has already loaded the next mine, so the returned one is enlarged, not m_projectile:
    // radius 2 with a boost of 0.2 becomes 2.4.
    mine->m_explosionRadius *= 1 + m_player->m_boostSkillPaint;
    PlaySound(m_throwSound);
}

void SkillMine::ShowInput(float z, float x) {
    const Projectile* mine = Loaded();
    if (!mine) return;
    // The aim's length counts: 0.5 along x with a maximum distance of 6 marks a spot 3 units away.
    const Vec3 offset = Vec3(x, 0, z) * mine->m_maxDistance;
    Aiming::ShowMarker(m_previewInstance, m_player->GetPosition() + offset, m_player->Object().Rotation());
    Aiming::ShowBlastArea(*m_player, offset, mine->m_explosionRadius);
    Aiming::ShowArc(*m_player, offset, {mine->m_duration, mine->m_parableWeigth, 0});
}

void SkillMine::HideInput() {
    if (m_previewInstance) m_previewInstance->SetActive(false);
    Aiming::HideBlastArea(*m_player);
    Aiming::HideArc(*m_player);
}

}  // namespace smudgery
