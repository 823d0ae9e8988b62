#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "match/boosts/Boost.h"

namespace smudgery {

/// Whether a team chooses from an offer or is dealt a boost.
enum class BOOST_MODE { SELECT, AUTO };

struct BoostModificator {
    static void Describe(Schema<BoostModificator>& schema);

    /// Only labels the entry: the list goes by option index.
    BOOST_TYPE type = BOOST_TYPE::IncreasePaint;
    /// A percentage.
    float value = 0;
};

/// One team's boosts: those it holds, the open offer, and the totems that wait for theirs. It never holds a kind twice.
class BoostTeamBatch {
public:
    BoostTeamBatch(int teamId, BOOST_MODE mode, int batchSize, std::vector<BoostModificator> modificators);

    /// Does nothing for a character that is in the team already.
    void AddPlayer(Player& player);

    void ActivateBoost(int treeIndex);
    void ApplyBoost(BoostPtr boost);
    void RemoveBoost(int treeIndex);

    const std::vector<BoostPtr>& Offer() const { return m_boostBatch; }
    const std::vector<BoostPtr>& Applied() const { return m_boostsApplied; }

private:
    /// Up to `count` boosts of different kinds that the team doesn't hold.
    std::vector<BoostPtr> DrawBoosts(int count, int treeIndex) const;
    void CreateBoostBatch(int treeIndex);
    void SelectBoostAuto(int treeIndex);
    /// Closes the open offer and opens the next.
    void RemoveBoostOption();
    void ShowApplied() const;
    void Announce(BroadcastEventType type, const Boost& boost);

    int m_teamId;
    BOOST_MODE m_mode;
    int m_boostBatchSize;
    std::vector<BoostModificator> m_boostModificators;
    std::vector<Ref<Player>> m_teamPlayers;

    std::vector<BoostPtr> m_boostBatch;
    /// Tree indexes, oldest first.
    std::vector<int> m_pendingBoostBatches;
    std::vector<BoostPtr> m_boostsApplied;
    BoostEvent m_boostEvent;
};

}  // namespace smudgery
