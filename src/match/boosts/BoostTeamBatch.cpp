/*
 * Keeps a team's boosts in step with its totems. In AUTO mode ActivateBoost() draws one boost and
 * applies it at once; in SELECT mode it opens an offer on the HUD, or queues the tree index while
 * another offer is open. ApplyBoost() settles an offer, and RemoveBoostOption() then opens the
 * next in the queue. The tree index on each boost links it to its totem, which is how
 * RemoveBoost() finds what to withdraw.
 */
#include "match/boosts/BoostTeamBatch.h"

#include "app/Bus.h"
#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "foundation/Shuffle.h"
#include "frontend/hud/GameUI.h"
#include "match/boosts/BoostManager.h"

namespace smudgery {

void BoostModificator::Describe(Schema<BoostModificator>& schema) {
    schema.Field("type", &BoostModificator::type).Field("value", &BoostModificator::value);
}

BoostTeamBatch::BoostTeamBatch(int teamId, BOOST_MODE mode, int batchSize, std::vector<BoostModificator> modificators)
    : m_teamId(teamId), m_mode(mode), m_boostBatchSize(batchSize), m_boostModificators(std::move(modificators)) {}

void BoostTeamBatch::AddPlayer(Player& player) {
    if (std::count(m_teamPlayers.begin(), m_teamPlayers.end(), &player) == 0) m_teamPlayers.emplace_back(player);
}

void BoostTeamBatch::ActivateBoost(int treeIndex) {
    if (m_mode == BOOST_MODE::AUTO) return SelectBoostAuto(treeIndex);
    if (!m_boostBatch.empty()) return m_pendingBoostBatches.push_back(treeIndex);
    CreateBoostBatch(treeIndex);
}

void BoostTeamBatch::ApplyBoost(BoostPtr boost) {
    for (const Ref<Player>& player : m_teamPlayers) {
        if (player) boost->Apply(*player);
    }
    // Recorded before RemoveBoostOption() runs, since the next offer is drawn there and must leave
    // out this kind.
    m_boostsApplied.push_back(boost);
    ShowApplied();
    Announce(BroadcastEventType::BOOST_OBTAINED, *boost);
    RemoveBoostOption();
}

void BoostTeamBatch::RemoveBoost(int treeIndex) {
    // The totem's boost can be at one of three stages: still queued, on offer, or held. Only a
    // held one has changed the characters and needs undoing.
    if (std::erase(m_pendingBoostBatches, treeIndex) > 0) return;
    if (!m_boostBatch.empty() && m_boostBatch.front()->m_treeIndex == treeIndex) {
        // Hidden first, because RemoveBoostOption() may show the next offer.
        GameUI::instance->HideBoosts();
        return RemoveBoostOption();
    }

    const auto held = std::ranges::find(m_boostsApplied, treeIndex, &Boost::m_treeIndex);
    if (held == m_boostsApplied.end()) return;
    // A copy of the pointer, as erasing makes the iterator invalid while the boost is still
    // needed.
    const BoostPtr boost = *held;
    m_boostsApplied.erase(held);
    for (const Ref<Player>& player : m_teamPlayers) {
        if (player) boost->Remove(*player);
    }
    ShowApplied();
    Announce(BroadcastEventType::BOOST_LOST, *boost);
}

std::vector<BoostPtr> BoostTeamBatch::DrawBoosts(int count, int treeIndex) const {
    std::vector<int> options;
    for (int option = 0; option < std::ssize(BoostManager::s_boostOptions); ++option) {
        if (std::ranges::count(m_boostsApplied, option, &Boost::m_optionIndex) == 0) options.push_back(option);
    }
    ShufflerExtension::Shuffle(options);
    // With 9 options and 8 held, one is left, so an offer of 2 shrinks to 1.
    options.resize(std::min<size_t>(options.size(), count));

    std::vector<BoostPtr> boosts;
    for (const int option : options) {
        boosts.push_back(Boost::CreateBoost(BoostManager::s_boostOptions[option]));
        boosts.back()->Init(option, treeIndex, m_teamId, m_boostModificators.at(option).value);
    }
    return boosts;
}

void BoostTeamBatch::CreateBoostBatch(int treeIndex) {
    m_boostBatch = DrawBoosts(m_boostBatchSize, treeIndex);
    // With nothing to draw, the next tree in the queue is tried; the queue shrinks each time, so
    // this ends.
    if (m_boostBatch.empty()) return RemoveBoostOption();
    GameUI::instance->ShowBoosts(m_boostBatch);
}

void BoostTeamBatch::SelectBoostAuto(int treeIndex) {
    for (const BoostPtr& boost : DrawBoosts(1, treeIndex)) ApplyBoost(boost);
}

void BoostTeamBatch::RemoveBoostOption() {
    m_boostBatch.clear();
    if (m_pendingBoostBatches.empty()) return;
    const int next = m_pendingBoostBatches.front();
    m_pendingBoostBatches.erase(m_pendingBoostBatches.begin());
    CreateBoostBatch(next);
}

void BoostTeamBatch::ShowApplied() const {
    if (m_teamId == 0) GameUI::instance->UpdateBoostsInfo(m_boostsApplied);
}

void BoostTeamBatch::Announce(BroadcastEventType type, const Boost& boost) {
    m_boostEvent.m_boostName = boost.GetName();
    m_boostEvent.m_teamId = m_teamId;
    Bus::Broadcast(type, m_boostEvent);
}

}  // namespace smudgery
