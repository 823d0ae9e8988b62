/*
 * Lists the fields of the character statistics under the string keys that the schema knows them
 * by. The archetype's description builds on that of the plain statistics. A key is independent of
 * its member, so renaming the member in C++ leaves the key as it was.
 */
#include "characters/PlayerStats.h"

#include "engine/assets/Schema.h"

namespace smudgery {

void ItemProbability::Describe(Schema<ItemProbability>& schema) {
    schema.Field("m_item", &ItemProbability::m_item).Field("m_probability", &ItemProbability::m_probability);
}

void PlayerStats::Describe(Schema<PlayerStats>& schema) {
    schema.Field("name", &PlayerStats::name)
        .Field("speed", &PlayerStats::speed)
        .Field("paintArea", &PlayerStats::paintArea)
        .Field("weight", &PlayerStats::weight);
}

void PlayerStatsCasual::Describe(Schema<PlayerStatsCasual>& schema) {
    // Brings in the four fields of the base, so they are described in one place.
    schema.Base<PlayerStats>()
        .Field("skilltype", &PlayerStatsCasual::skilltype)
        .Field("m_itemProbabilities", &PlayerStatsCasual::m_itemProbabilities)
        .Field("m_lotteryItemCooldown", &PlayerStatsCasual::m_lotteryItemCooldown)
        .Field("m_axeProbability", &PlayerStatsCasual::m_axeProbability)
        .Field("m_axeProbabilityCatchUp", &PlayerStatsCasual::m_axeProbabilityCatchUp)
        .Field("m_trophiesToUnlock", &PlayerStatsCasual::m_trophiesToUnlock);
}

}  // namespace smudgery
