#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class Image;
class RewardIcons;
class Text;
struct Reward;

/// The main menu's way to the trophy road: the trophy count, and how near the next reward is.
class ButtonTrophyRoad : public Component {
public:
    static void Describe(Schema<ButtonTrophyRoad>& schema);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void ShowNextReward(int trophies);
    void Show(const Reward& reward, float progress);

    Ref<Text> m_trophies;
    Ref<Image> m_bar;
    Ref<RewardIcons> m_rewardIcons;
    Ref<SceneObject> m_notification;
};

}  // namespace smudgery
