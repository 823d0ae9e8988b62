/*
 * Maps the scheme's keys to fields through the Describe functions. Read fills the whole scheme
 * first, then passes both lists through DropRepeatedIds, so that an id names at most one entry in
 * each.
 */
#include "profile/Rewards.h"

#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/Schema.h"

namespace smudgery {
namespace {

template <class Entry>
void DropRepeatedIds(const DataNode& document, std::string_view list, std::vector<Entry>& entries) {
    const DataNode* written = document.Find(list);
    std::set<int> seen;
    std::vector<Entry> kept;
    for (size_t i = 0; i < entries.size(); ++i) {
        // insert().second is false for an id already seen: 3, 5, 3 keeps the first two in order
        // and reports the third.
        if (seen.insert(entries[i].m_id).second) {
            kept.push_back(entries[i]);
        } else {
            // Entry i is taken to come from written item i; without such an item the report gives
            // the document's own place.
            const bool listed = written && written->IsList() && i < written->Items().size();
            const std::string where = listed ? written->Items()[i].Where() : document.Where();
            Assets::Report(
                AssetError(fmt::format("{}: the reward id {} is given twice in {}", where, entries[i].m_id, list)));
        }
    }
    entries = std::move(kept);
}

}  // namespace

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

void Read(const DataNode& node, RewardsDataScheme& scheme, const ReadContext& context) {
    TypeOf<RewardsDataScheme>().Read(&scheme, node, context);
    // The lists are checked separately, since an id in both is what joins a definition to its
    // threshold.
    DropRepeatedIds(node, "rewardDefinitions", scheme.rewardDefinitions);
    DropRepeatedIds(node, "rewardOrder", scheme.rewardOrder);
}

}  // namespace smudgery
