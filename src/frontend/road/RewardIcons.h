#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "profile/Rewards.h"

namespace smudgery {

struct RewardIconsByType {
    static void Describe(Schema<RewardIconsByType>& schema);

    /// By the reward's value. Each sits under a parent that frames it.
    std::vector<Ref<SceneObject>> m_icons;
};

/// Holds the picture of every reward, all hidden at first. A reward without a picture is ignored.
class RewardIcons : public Component {
public:
    static void Describe(Schema<RewardIcons>& schema);

    void HideAll();
    void SetIconVisible(TROPHY_REWARD_TYPE rewardType, int value, bool visible);
    void SetTextColor(TROPHY_REWARD_TYPE rewardType, int value, const Color& color);

private:
    void OnCreate() override { HideAll(); }
    Ref<SceneObject> IconOf(TROPHY_REWARD_TYPE rewardType, int value) const;

    /// By reward type.
    std::vector<RewardIconsByType> m_rewardIcons;
};

}  // namespace smudgery
