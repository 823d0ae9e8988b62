#pragma once

#include <vector>

namespace smudgery {

template <class T>
class Schema;
class DataNode;
struct ReadContext;

enum class TROPHY_REWARD_TYPE { SKILL, COLOR, GAMEMODE, INVALID };

struct RewardDefinition {
    static void Describe(Schema<RewardDefinition>& schema);

    int m_id = 0;
    TROPHY_REWARD_TYPE m_type = TROPHY_REWARD_TYPE::INVALID;
    /// The archetype's index in the menu, the colour pair's index, or the game mode's number.
    int m_value = 0;
};

struct RewardOrder {
    static void Describe(Schema<RewardOrder>& schema);

    int m_id = 0;
    int m_treshold = 0;
};

/// Data asset: what the trophy road gives, and for how many trophies.
struct RewardsDataScheme {
    static void Describe(Schema<RewardsDataScheme>& schema);

    std::vector<RewardDefinition> rewardDefinitions;
    std::vector<RewardOrder> rewardOrder;
};

/// Reads the scheme. An id given twice in either list is reported, and all but its first are left out: save files
/// know a reward by its id alone.
void Read(const DataNode& node, RewardsDataScheme& scheme, const ReadContext& context);

/// One step of the trophy road.
struct Reward {
    int m_id = 0;
    TROPHY_REWARD_TYPE m_type = TROPHY_REWARD_TYPE::INVALID;
    int m_value = 0;
    int m_treshold = 0;
};

}  // namespace smudgery
