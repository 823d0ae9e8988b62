#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "match/GameMode.h"
#include "profile/Rewards.h"

namespace smudgery {

/// The trophy road of the install's A/B variant. What is unlocked follows from the profile's claimed ids.
class RewardManager : public Component {
public:
    static RewardManager& instance();

    void CheckTrophyRoadFinished();

    // These two return null when there is none; a reward stays where it is for the whole run.
    const Reward* GetRewardById(int id) const;
    const Reward* GetFirstPendingReward() const;

    /// For characters and game modes; otherwise 0.
    int GetRewardTreshold(TROPHY_REWARD_TYPE type, int value) const;
    /// For characters; otherwise -1.
    int GetRewardId(TROPHY_REWARD_TYPE type, int value) const;

    bool IsGameModeUnlock(GameMode gameMode) const;
    bool IsColorUnlock(int colorPaintIndex) const;
    /// Without the first colour, which everyone has.
    int NumColorsUnlocked() const;

    /// In road order.
    std::vector<Reward> m_rewards;
    // The archetype and the colour that wait to be revealed; -1 for none.
    int m_skillToUnlock = -1;
    int m_colorToUnlock = -1;

private:
    void OnCreate() override;
    void OnFirstFrame() override { CheckTrophyRoadFinished(); }

    const Reward* Find(TROPHY_REWARD_TYPE type, int value) const;
    bool IsClaimed(TROPHY_REWARD_TYPE type, int value) const;

    static inline Ref<RewardManager> m_instance;
};

}  // namespace smudgery
