#pragma once

#include <array>

#include "match/boosts/BoostTeamBatch.h"

namespace smudgery {

/// Gives a team a boost shortly after it grows a totem, and takes it back shortly after the totem falls.
class BoostManager : public Component, public IBroadcastListener {
public:
    static void Describe(Schema<BoostManager>& schema);

    static inline Ref<BoostManager> instance;

    /// By option index.
    static constexpr std::array s_boostOptions{
        BOOST_TYPE::IncreasePaint, BOOST_TYPE::IncreaseSpeed, BOOST_TYPE::ReduceSkillCooldown,
        BOOST_TYPE::BetterSkill,   BOOST_TYPE::BetterBomb,    BOOST_TYPE::BetterMissile,
        BOOST_TYPE::BetterMine,    BOOST_TYPE::BetterSheep,   BOOST_TYPE::BetterVirus};

    /// The player's choice from the open offer.
    void ApplyBoost(BoostPtr boost);
    const BoostTeamBatch& BatchOf(int teamId) const { return m_boostTeamBatches.at(teamId); }

    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;

    /// Options in an offer.
    int m_boostBatchSize = 2;

private:
    int StepOrder() const override { return -90; }
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

    void Enrol(Player& player);
    Routine ChangeBoostLater(bool gained, int teamId, int treeIndex);

    float m_boostDelayTime = 1;
    std::vector<BoostModificator> m_boostModificators;
    std::vector<BoostTeamBatch> m_boostTeamBatches;
};

}  // namespace smudgery
