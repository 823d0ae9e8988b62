#pragma once

#include "frontend/MenuScene.h"

namespace smudgery {

class CharacterSelectionList;
class RewardIcons;
class Text;

/// Shows the player's character in the current colour beside the one that was just claimed.
class NewColorScene : public MenuScene {
public:
    static void Describe(Schema<NewColorScene>& schema);

    void OnButtonBackPressed();
    void OnButtonEquipPressed();

private:
    void OnFirstFrame() override;
    Routine SetUp();

    /// Two figures: for the current colour, and for the new one.
    Ref<CharacterSelectionList> m_characterSelectionList;
    Ref<Text> m_title;
    Ref<RewardIcons> m_rewardIcons;
};

}  // namespace smudgery
