#pragma once

#include <string>

#include "frontend/MenuScene.h"

namespace smudgery {

class CharacterPanels;
class CharacterSelectionList;
class Fade;
class Text;

/// Reveals the character that was just claimed. It stays waiting: the main menu unlocks and selects it.
class NewCharacterScene : public MenuScene {
public:
    static void Describe(Schema<NewCharacterScene>& schema);

    void OnButtonBackPressed();
    void OnButtonEquipPressed();

private:
    void OnFirstFrame() override;
    Routine Reveal();
    void ShowPanelsAndButtons(bool shown);

    /// Has every character's texts; its first figure is the one on display.
    Ref<CharacterSelectionList> m_characterSelectionList;
    Ref<CharacterPanels> m_panels;
    Ref<Fade> m_fade;
    Ref<SceneObject> m_backButton;
    Ref<SceneObject> m_equipButton;
    /// Its Animation is on its own object or above it.
    Ref<Text> m_animatedName;
    float m_nameAnimDuration = 0;
    std::string m_arc;
};

}  // namespace smudgery
