/*
 * Turns tree events into boost changes for the team concerned. OnFirstFrame() sets up one
 * BoostTeamBatch per team; each tree event then starts a routine that waits m_boostDelayTime and
 * has the batch gain or lose the boost tied to that tree index. ApplyBoost() is the other way in
 * and brings the human's choice to the batch named by the boost.
 */
#include "match/boosts/BoostManager.h"

#include "app/Bus.h"
#include "arena/GrassManager.h"
#include "arena/trees/Tree.h"
#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "engine/scene/Scene.h"
#include "match/GameManager.h"

namespace smudgery {

static const Registration<BoostManager> registration;

void BoostManager::Describe(Schema<BoostManager>& schema) {
    schema.Field("m_boostBatchSize", &BoostManager::m_boostBatchSize)
        .Field("m_boostDelayTime", &BoostManager::m_boostDelayTime)
        .Field("m_boostModificators", &BoostManager::m_boostModificators);
}

void BoostManager::OnFirstFrame() {
    Bus::Listen(*this, {BroadcastEventType::TREE_CONQUERED, BroadcastEventType::TREE_CUT});
    // Batches are added in team order, so a team id is also its index in m_boostTeamBatches.
    for (int team = 0; team < std::ssize(GrassManager::instance->m_teamGrassColor); ++team) {
        // Only team 0 is offered a choice, and only with two or more options; a single one is
        // dealt directly.
        const BOOST_MODE mode = team == 0 && m_boostBatchSize >= 2 ? BOOST_MODE::SELECT : BOOST_MODE::AUTO;
        m_boostTeamBatches.emplace_back(team, mode, m_boostBatchSize, m_boostModificators);
    }
    for (const Ref<SceneObject>& object : Scene::FindAllWithTag("Player")) {
        if (const auto player = object->Get<Player>()) Enrol(*player);
    }
}

void BoostManager::ApplyBoost(BoostPtr boost) { m_boostTeamBatches.at(boost->m_teamId).ApplyBoost(boost); }

void BoostManager::OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) {
    const auto* event = info.As<TreeEvent>();
    if (!event) return;
    // Read now: the payload is refilled by the next tree event.
    const int treeIndex = GrassManager::instance->GetTreeIndex(*event->m_tree);
    StartRoutine(ChangeBoostLater(eventType == BroadcastEventType::TREE_CONQUERED, event->m_teamId, treeIndex));
}

// The team id must have a batch: at() throws otherwise, also for a negative one such as kNoTeam.
void BoostManager::Enrol(Player& player) { m_boostTeamBatches.at(player.m_teamId).AddPlayer(player); }

Routine BoostManager::ChangeBoostLater(bool gained, int teamId, int treeIndex) {
    co_await Seconds{m_boostDelayTime};
    // The bots were spawned after the first frame.
    for (const Ref<Player>& participant : GameManager::instance->Participants()) Enrol(*participant);
    if (gained) {
        m_boostTeamBatches.at(teamId).ActivateBoost(treeIndex);
    } else {
        m_boostTeamBatches.at(teamId).RemoveBoost(treeIndex);
    }
}

}  // namespace smudgery
