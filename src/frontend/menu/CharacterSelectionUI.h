/*
 * Declares an overlay that both sends and receives selections on the bus. The public methods are
 * mostly actions for its buttons; the four that step through the row go to Move with a step of -1
 * or 1 and the name under which the press is reported. The rest of its state follows from
 * broadcasts and from the one text entry that may be open.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "frontend/menu/MenuEvents.h"

namespace smudgery {

class CharacterPanels;
class CharacterSelectionList;
class Image;
class Text;
class TextEntry;
class Toggle;

/// The main menu's overlay: the arrows, the player's name, the sound switch, and the buttons that follow the selection.
class CharacterSelectionUI : public Component, public IBroadcastListener {
public:
    static void Describe(Schema<CharacterSelectionUI>& schema);

    void OnLeftButton() { Move(-1, "Arrow"); }
    void OnRightButton() { Move(1, "Arrow"); }
    void ScrollCharacterLeft() { Move(-1, "Scroll"); }
    void ScrollCharactertRight() { Move(1, "Scroll"); }
    void OnNameButton();
    void ToggleSound();
    void OnColorButtons();
    void OnPlaySelected();
    void OnBackgroundClick() { HidePalette(); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;

    void ReadKeyboard();
    void ReadController();
    void Move(int step, const std::string& reportedAction);
    void ShowSelection(const ArchetypeSelectedEvent& selection);
    void ShowColor(const ColorPair& colorPair);
    // The arrows need no call to this, as the palette closes itself on a new selection.
    void HidePalette() { m_colorSelection->SetActive(false); }

    /// On while the sound is off.
    Ref<Toggle> m_soundToggle;
    Ref<Text> m_playerName;
    Ref<Text> m_archetypeName;
    Ref<SceneObject> m_leftButton;
    Ref<SceneObject> m_rightButton;
    Ref<SceneObject> m_playButton;
    // Null unless a name is being entered; OnFrame reads the controller only while it is null.
    Ref<TextEntry> m_keyboard;
    Ref<CharacterSelectionList> m_characterSelectionList;
    // Set from each selection received, not by Move.
    int m_currentPlayerIndex = 0;
    ArchetypeSelectedEvent m_selectionEvent;
    Ref<CharacterPanels> m_panels;
    /// Whether a change of the toggle is the player's doing.
    bool m_trackSound = false;
    Ref<SceneObject> m_colorButton;
    Ref<Image> m_colorButtonBase;
    Ref<SceneObject> m_colorExclamation;
    Ref<SceneObject> m_colorSelection;
    Ref<SceneObject> m_playExclamation;
    Ref<SceneObject> m_gameModeSelection;
};

}  // namespace smudgery
