/*
 * Adapts Player to a bot that is used again and again: its death deactivates the object and resets
 * damage, motion and the grounded flag, ready for the next activation. SetTeam stores the team
 * before it calls SetColors, which reads the stored value to find the scheme.
 */
#include "characters/companions/PlayerSkillPainter.h"

#include "arena/GrassBrushes.h"
#include "characters/projectiles/TeamEffects.h"
#include "engine/assets/Schema.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "match/GameManager.h"
#include "profile/colors/ColorScheme.h"
#include "profile/colors/Colorize.h"

namespace smudgery {

static const Registration<PlayerSkillPainter> registration;

void PlayerSkillPainter::Describe(Schema<PlayerSkillPainter>& schema) {
    schema.Base<Player>()
        .Field("m_corpse", &PlayerSkillPainter::m_corpse)
        .Field("m_colorize", &PlayerSkillPainter::m_colorize);
}

void PlayerSkillPainter::OnFirstFrame() {
    Player::OnFirstFrame();
    if (m_movePlane) m_movePlane->Object().SetActive(false);
}

void PlayerSkillPainter::SetTeam(int team) {
    m_teamId = team;
    if (grassPainter()) grassPainter()->SetTeamId(team);
    SetColors();
}

void PlayerSkillPainter::SetColors() {
    const ColorScheme& scheme = GameManager::instance->GetTeamColorScheme(m_teamId);
    if (m_colorize) m_colorize->SetColors(scheme);
    TintGroundMarkers(scheme.general);
}

void PlayerSkillPainter::OnDeath() {
    // One that fell off the level is retired a second time by its tree.
    if (Object().IsActiveSelf()) TeamEffects::SpawnDebris(m_corpse, m_teamId, GetPosition());
    // This has to follow the check above, which needs the state from before the death. A second
    // call then finds the object inactive, spawns no more debris and just repeats the resets.
    Object().SetActive(false);
    ResetDamages();
    ComeToRest();
    grounded = true;
}

}  // namespace smudgery
