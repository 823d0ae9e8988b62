#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "profile/Rewards.h"

namespace smudgery {

class Button;
class Colorize;
class ColorScheme;
class Image;
class PlayerRenderSet;
class RectTransform;
class RewardIcons;
class Text;

enum class TROPHY_REWARD_STATE { LOCKED, PENDING, CLAIMED };

/// One step of the trophy road: a bar that leads to a threshold, and the reward given there.
class TrophyThreshold : public Component {
public:
    static void Describe(Schema<TrophyThreshold>& schema);

    void SetThresholdValue(int value);
    void SetBarCurrentValue(float value);
    void SetUpRewardIcon(TROPHY_REWARD_TYPE rewardType, int value, const ColorScheme* color);
    void SetRewardState(TROPHY_REWARD_STATE state);

    // The last step also carries the end of the road.
    void ShowFinal(bool show);
    void FillFinal();

    // In the space of the road's content: below the tip of the bar, and at the end picture.
    Vec3 GetProgressionPosition() const;
    Vec3 GetFinalPosition() const;
    float GetWidth() const;
    float GetRightEdge() const { return Object().LocalPosition().x + GetWidth(); }
    /// The reward's card, in the road's space.
    Rect GetRewardCard() const;

    Ref<Button> m_claimButton;

private:
    void OnCreate() override;

    Ref<RectTransform> m_content;
    Ref<Image> m_bar;
    Ref<Image> m_rewardThreshold;
    Ref<Text> m_rewardThresholdText;
    Ref<RewardIcons> m_rewardIcons;
    Ref<PlayerRenderSet> m_rewardSkill;
    Ref<SceneObject> m_lock;
    Ref<SceneObject> m_tick;
    Ref<SceneObject> m_claim;
    Color m_pendingColor;
    Ref<Image> m_finalbar;
    Ref<SceneObject> m_finalImg;
    Ref<Colorize> m_playerColorize;
};

}  // namespace smudgery
