#pragma once

#include <string>
#include <vector>

#include "profile/Rewards.h"

namespace smudgery {

/// Data asset: the variants of the game, of which the profile's start random value picks one.
class ABTestingData {
public:
    struct ABTestingSetup {
        static void Describe(Schema<ABTestingSetup>& schema);

        std::string id;
        const RewardsDataScheme* rewardData = nullptr;
        bool itemBoxAsMain = false;
        bool liveOpsEnabled = true;
    };

    static void Describe(Schema<ABTestingData>& schema);
    /// Without variants when the asset is missing.
    static const ABTestingData& Load();

    /// Null without variants.
    const ABTestingSetup* GetABTestingSetup() const;
    std::string GetABTestId() const;
    const RewardsDataScheme* GetRerawdsDataScheme() const;
    bool ItemBoxIsMainMode() const;
    bool IsLiveOpsEnabled() const;

    std::vector<ABTestingSetup> m_abTests;
};

}  // namespace smudgery
