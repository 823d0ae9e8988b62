#include "profile/Rewards.h"

#include "engine/assets/Schema.h"

namespace smudgery {

void RewardDefinition::Describe(Schema<RewardDefinition>& schema) {
    schema.Field("m_id", &RewardDefinition::m_id)
        .Field("m_type", &RewardDefinition::m_type)
        .Field("m_value", &RewardDefinition::m_value);
}

void RewardOrder::Describe(Schema<RewardOrder>& schema) {
    schema.Field("m_id", &RewardOrder::m_id).Field("m_treshold", &RewardOrder::m_treshold);
}

void RewardsDataScheme::Describe(Schema<RewardsDataScheme>& schema) {
    schema.Field("rewardDefinitions", &RewardsDataScheme::rewardDefinitions)
        .Field("rewardOrder", &RewardsDataScheme::rewardOrder);
}

}  // namespace smudgery
