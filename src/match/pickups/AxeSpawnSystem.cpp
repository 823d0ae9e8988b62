/*
 * Spawns axes on the spawn points of the team that is behind, and hands them to characters that
 * touch them. The first frame queues m_maxItems cool-downs of zero, which stand still until a
 * totem exists. From then on each one asks for the trailing side at the moment it spawns, so the
 * side can change from axe to axe.
 */
#include "match/pickups/AxeSpawnSystem.h"

#include "app/InstanceManager.h"
#include "arena/GrassManager.h"
#include "engine/assets/Schema.h"
#include "engine/audio/Audio.h"
#include "match/GameManager.h"
#include "match/pickups/Collector.h"

namespace smudgery {

static const Registration<AxeSpawnSystem, ItemAxe> registration;

void AxeSpawnSystem::Describe(Schema<AxeSpawnSystem>& schema) {
    schema.Base<SpawnSystem>()
        .Field("m_greenTeamSpawnPoints", &AxeSpawnSystem::m_greenTeamSpawnPoints)
        .Field("m_redTeamSpawnPoints", &AxeSpawnSystem::m_redTeamSpawnPoints)
        .Field("m_maxItems", &AxeSpawnSystem::m_maxItems);
}

void AxeSpawnSystem::OnCreate() { InstanceManager::Instance()->m_itemAxeSystem = this; }

void AxeSpawnSystem::OnFirstFrame() {
    for (int i = 0; i < m_maxItems; ++i) m_cooldowns.push_back(0);
    m_allSpawnPoints = m_redTeamSpawnPoints;
    m_allSpawnPoints.insert(m_allSpawnPoints.end(), m_greenTeamSpawnPoints.begin(), m_greenTeamSpawnPoints.end());
}

void AxeSpawnSystem::OnFrame() {
    if (GrassManager::instance->ThereIsATree()) RunCooldowns();
}

bool AxeSpawnSystem::TrySpawn() { return static_cast<bool>(SpawnOnFreePoint(PointsOfTrailingTeam())); }

const SpawnSystem::Points& AxeSpawnSystem::PointsOfTrailingTeam() const {
    const auto standing = [](int team) {
        return std::pair(GrassManager::instance->GetCompletedAreasByTeam(team),
                         GameManager::instance->m_scores.at(team));
    };
    // Pairs compare by completed areas first and by score only on a tie: with 2 areas and 40
    // points, team 0 leads a team 1 with 1 area and 90 points, so the red points are used.
    if (standing(0) == standing(1)) return m_allSpawnPoints;
    return standing(0) > standing(1) ? m_redTeamSpawnPoints : m_greenTeamSpawnPoints;
}

void ItemAxe::OnTriggerStay(Collider& other) {
    const Ref<Player> player = CollectorOf(other);
    if (!player || !player->HasEmptyItemSlot() || !GameManager::instance->IsPlaying()) return;
    player->AddItem(SKILL_TYPE::AxeItem, false);
    if (player == GameManager::instance->m_player) Audio::Play("pickup");
    // This reads the axe's parent to free its spawn point, so it has to come before the axe is
    // destroyed.
    InstanceManager::Instance()->m_itemAxeSystem->ItemPickedUp(Object());
    Object().DestroyNow();
}

}  // namespace smudgery
