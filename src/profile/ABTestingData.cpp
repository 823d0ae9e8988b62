/*
 * Maps the profile's start random value onto one entry of the variant list, and answers each
 * question about the A/B test from that entry. The getters look the entry up afresh on each call
 * and share one rule: without variants they fall back to a fixed answer.
 */
#include "profile/ABTestingData.h"

#include "engine/assets/Assets.h"
#include "profile/ProfileManager.h"

namespace smudgery {

void ABTestingData::ABTestingSetup::Describe(Schema<ABTestingSetup>& schema) {
    schema.Field("id", &ABTestingSetup::id)
        .Field("rewardData", &ABTestingSetup::rewardData)
        .Field("itemBoxAsMain", &ABTestingSetup::itemBoxAsMain)
        .Field("liveOpsEnabled", &ABTestingSetup::liveOpsEnabled);
}

void ABTestingData::Describe(Schema<ABTestingData>& schema) { schema.Field("m_abTests", &ABTestingData::m_abTests); }

const ABTestingData& ABTestingData::Load() { return Assets::LoadOrDefault<ABTestingData>("ABTestingData"); }

const ABTestingData::ABTestingSetup* ABTestingData::GetABTestingSetup() const {
    const float startRandom = ProfileManager::Profile().m_startRandom;
    if (m_abTests.empty()) return nullptr;
    const int count = static_cast<int>(m_abTests.size());
    // The value's share of the list gives the index: with 4 variants, 0.6 becomes 2.4 and so index
    // 2. The clamp keeps a value outside 0 to 1 inside the list.
    return &m_abTests[Clamp(TruncateToInt(startRandom * count), 0, count - 1)];
}

std::string ABTestingData::GetABTestId() const {
    const ABTestingSetup* setup = GetABTestingSetup();
    return setup ? setup->id : "";
}

const RewardsDataScheme* ABTestingData::GetRerawdsDataScheme() const {
    const ABTestingSetup* setup = GetABTestingSetup();
    return setup ? setup->rewardData : nullptr;
}

bool ABTestingData::ItemBoxIsMainMode() const {
    const ABTestingSetup* setup = GetABTestingSetup();
    return setup && setup->itemBoxAsMain;
}

bool ABTestingData::IsLiveOpsEnabled() const {
    const ABTestingSetup* setup = GetABTestingSetup();
    // Unlike the item box, live ops stay on when there is no variant.
    return !setup || setup->liveOpsEnabled;
}

}  // namespace smudgery
