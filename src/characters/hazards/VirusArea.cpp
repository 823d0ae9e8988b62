/*
 * Runs one cloud from Setup until it is put away. Setup is needed for each use, since it fixes the
 * team, the thrower, the time, the trigger's radius and the visual. Contacts go through Infect,
 * which sorts out characters that cannot catch it and passes the others to VirusSystem. Once the
 * time is up the visual plays its ending, and then the object is deactivated, not destroyed.
 */
#include "characters/hazards/VirusArea.h"

#include "characters/Player.h"
#include "characters/hazards/VirusSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "match/EntityManager.h"
#include "match/GameManager.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {

namespace {

/// The visuals are authored for this radius.
constexpr float kAuthoredRadius = 2;

}  // namespace

static const Registration<VirusArea> registration;

void VirusArea::Describe(Schema<VirusArea>& schema) {
    schema.Field("m_virusEffectDuration", &VirusArea::m_virusEffectDuration)
        .Field("m_virusParticlesPerTeam", &VirusArea::m_virusParticlesPerTeam);
}

void VirusArea::Setup(int team, int playerId, float duration, float size) {
    m_teamId = team;
    m_playerOrigin = EntityManager::instance->GetPlayerById(playerId);
    m_timer = duration;
    Get<SphereCollider>()->SetRadius(size);

    const auto index = static_cast<size_t>(team);
    // With two visuals, team 1 takes the second and team 2 falls back to the first. A negative
    // team turns into a huge index and falls back too. An empty list makes at() throw.
    m_currentVirus = m_virusParticlesPerTeam.at(index < m_virusParticlesPerTeam.size() ? index : 0);
    m_currentVirus->SetTrigger("Restart");
    // A size of 3 gives a scale of 3 / 2 = 1.5.
    m_currentVirus->Object().SetLocalScale(Vec3(size / kAuthoredRadius));
    GameManager::instance->GetTeamColorScheme(team).Tint(m_currentVirus->Object());
    m_playing = true;
}

void VirusArea::OnFrame() {
    m_timer -= Time::Delta();
    // Before the first Setup there is no current visual, and m_playing keeps the lines below from
    // using it.
    if (m_timer > 0 || !m_playing) return;
    m_currentVirus->SetTrigger("Finished");
    // Deactivating before the animator gets to this state would cut its ending short.
    if (m_currentVirus->IsInState("FX_AC_Virus_None")) Object().SetActive(false);
}

void VirusArea::Infect(const Collider& other) const {
    const Ref<Player> character = Player::Of(other);
    if (!character || character->TeamId() == m_teamId || character->IsInvincible() || !character->CanBeInfected())
        return;
    // The thrower may be gone by now; its team still gets the paint.
    VirusSystem::Instance->RegisterPlayer(*character, m_virusEffectDuration, m_playerOrigin, m_teamId);
}

}  // namespace smudgery
