/*
 * Keeps the menu's overlay in step with the selection and turns input into new selections. Arrows,
 * scrolls and the D-pad all end in Move, which changes nothing on screen itself: it broadcasts the
 * neighbouring figure, and ShowSelection updates the index, buttons and panels when that broadcast
 * comes back. Selections from elsewhere take the same path, so m_currentPlayerIndex follows both.
 * OnFrame polls either an open text entry or the controller, never both in one frame.
 */
#include "frontend/menu/CharacterSelectionUI.h"

#include "app/Bus.h"
#include "app/GamePreferences.h"
#include "engine/assets/Schema.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextEntry.h"
#include "foundation/text/Parse.h"
#include "frontend/menu/CharacterPanels.h"
#include "frontend/menu/CharacterSelectionList.h"
#include "frontend/menu/PlayerSelection.h"
#include "profile/ProfileManager.h"
#include "profile/RewardManager.h"
#include "profile/colors/ColorsManager.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {
namespace {

const Registration<CharacterSelectionUI> registration;

void Report(const std::string& action) { CustomAnalyticsManager::Instance().Report_UIAction(action); }

}  // namespace

void CharacterSelectionUI::Describe(Schema<CharacterSelectionUI>& schema) {
    using UI = CharacterSelectionUI;
    schema.Field("m_soundToggle", &UI::m_soundToggle)
        .Field("m_playerName", &UI::m_playerName)
        .Field("m_archetypeName", &UI::m_archetypeName)
        .Field("m_leftButton", &UI::m_leftButton)
        .Field("m_rightButton", &UI::m_rightButton)
        .Field("m_playButton", &UI::m_playButton)
        .Field("m_characterSelectionList", &UI::m_characterSelectionList)
        .Field("m_panels", &UI::m_panels)
        .Field("m_colorButton", &UI::m_colorButton)
        .Field("m_colorButtonBase", &UI::m_colorButtonBase)
        .Field("m_colorExclamation", &UI::m_colorExclamation)
        .Field("m_colorSelection", &UI::m_colorSelection)
        .Field("m_playExclamation", &UI::m_playExclamation)
        .Field("m_gameModeSelection", &UI::m_gameModeSelection)
        .Action("OnLeftButton", &UI::OnLeftButton)
        .Action("OnRightButton", &UI::OnRightButton)
        .Action("ScrollCharacterLeft", &UI::ScrollCharacterLeft)
        .Action("ScrollCharactertRight", &UI::ScrollCharactertRight)
        .Action("OnNameButton", &UI::OnNameButton)
        .Action("ToggleSound", &UI::ToggleSound)
        .Action("OnColorButtons", &UI::OnColorButtons)
        .Action("OnPlaySelected", &UI::OnPlaySelected)
        .Action("OnBackgroundClick", &UI::OnBackgroundClick);
}

void CharacterSelectionUI::OnCreate() {
    Bus::Listen(*this, {BroadcastEventType::ARCHETYPE_SELECTED, BroadcastEventType::COLOR_SELECTED});
}

void CharacterSelectionUI::OnFirstFrame() {
    const PlayerProfile& profile = ProfileManager::Profile();
    m_soundToggle->SetIsOn(!GamePreferences::Instance().m_soundActive);
    m_playerName->SetText(profile.m_name);
    // Set after SetIsOn, so that a change of the toggle made by that call is not reported as the
    // player's.
    m_trackSound = true;
    ShowColor(ColorsManager::instance().GetSelectedPair());
    m_colorExclamation->SetActive(profile.IsAnyColorUnseen());
    m_playExclamation->SetActive(profile.IsAnyGameModeUnseen());
}

void CharacterSelectionUI::OnFrame() {
    if (m_keyboard) {
        ReadKeyboard();
    } else if (!m_gameModeSelection || !m_gameModeSelection->IsActive()) {
        // Reached only while the mode picker is closed or not set, so the D-pad does not change
        // the figure behind it.
        ReadController();
    }
}

// Picks up the result once the entry is no longer visible. Anything but Done, or a name that is
// empty after trimming, leaves the old name; a new one is shown and saved at once.
void CharacterSelectionUI::ReadKeyboard() {
    if (m_keyboard->status() == TextEntry::Status::Visible) return;
    // Emptied before any early return, so that the controller is read again and the name button
    // can open a new entry.
    const Ref<TextEntry> closed = std::exchange(m_keyboard, nullptr);
    const std::string name(Trim(closed->text()));
    if (closed->status() != TextEntry::Status::Done || name.empty()) return;
    m_playerName->SetText(name);
    ProfileManager::Profile().SetName(name);
    ProfileManager::Instance().SaveProfile();
}

/// The D-pad pushes the row of figures, so it goes the other way from the arrows.
void CharacterSelectionUI::ReadController() {
    const InputDevice& device = Input::ActiveDevice();
    if (device.dpadRight.WasPressed()) {
        ScrollCharacterLeft();
    } else if (device.dpadLeft.WasPressed()) {
        ScrollCharactertRight();
    }
}

// The press is reported even at either end of the row, where no selection follows. With 4 figures
// and index 3 current, a step of 1 gives 4 and stops at the range check.
void CharacterSelectionUI::Move(int step, const std::string& reportedAction) {
    Report(reportedAction);
    const int index = m_currentPlayerIndex + step;
    if (index < 0 || index >= m_characterSelectionList->Count()) return;
    m_selectionEvent.m_archetype = m_characterSelectionList->GetCharacter(index)->m_archetype;
    m_selectionEvent.m_index = index;
    Bus::Broadcast(BroadcastEventType::ARCHETYPE_SELECTED, m_selectionEvent);
}

void CharacterSelectionUI::OnBroadcastSignal(BroadcastEventType, const BroadcastEventInfo& info) {
    if (const auto* selection = info.As<ArchetypeSelectedEvent>()) ShowSelection(*selection);
    if (const auto* color = info.As<ColorSelectedEvent>()) ShowColor(color->m_colorPair);
}

// Needs an index that is in the list, since GetCharacter throws for others. With 4 figures, index
// 3 hides the right arrow and index 0 the left one.
void CharacterSelectionUI::ShowSelection(const ArchetypeSelectedEvent& selection) {
    m_archetypeName->SetText(selection.m_archetype);
    m_currentPlayerIndex = selection.m_index;
    m_leftButton->SetActive(selection.m_index > 0);
    m_rightButton->SetActive(selection.m_index < m_characterSelectionList->Count() - 1);

    const Ref<PlayerSelection> figure = m_characterSelectionList->GetCharacter(selection.m_index);
    m_panels->SetData(figure, selection.m_index);
    m_playButton->SetActive(figure->m_unlocked);
    // A locked figure never offers colours, nor does an unlocked one while no colour is won.
    m_colorButton->SetActive(figure->m_unlocked && RewardManager::instance().NumColorsUnlocked() > 0);
}

void CharacterSelectionUI::ShowColor(const ColorPair& colorPair) {
    m_colorButtonBase->SetColor(colorPair.m_playerColor->uiColor);
}

void CharacterSelectionUI::OnNameButton() {
    HidePalette();
    Report("Name");
    // One entry at a time: a second press is reported but leaves the open one alone.
    if (m_keyboard) return;
    m_keyboard = TextEntry::Open(ProfileManager::Profile().m_name, PlayerProfile::LONGEST_NAME,
                                 {PlayerProfile::FIRST_LEVEL_SEPARATOR, PlayerProfile::SECOND_LEVEL_SEPARATOR,
                                  PlayerProfile::THIRD_LEVEL_SEPARATOR});
}

// The toggle means silence, so its state is inverted on the way to the preferences, which are
// saved with each change.
void CharacterSelectionUI::ToggleSound() {
    HidePalette();
    if (m_trackSound) Report("Sound");
    GamePreferences::Instance().SetSound(!m_soundToggle->isOn());
    GamePreferences::Instance().SavePreferences();
}

void CharacterSelectionUI::OnColorButtons() {
    Report("Color_Palette");
    // Hides the mark on the button only; the profile's unseen colours are not touched here.
    m_colorExclamation->SetActive(false);
    m_colorSelection->SetActive(true);
}

void CharacterSelectionUI::OnPlaySelected() {
    HidePalette();
    m_playExclamation->SetActive(false);
}

}  // namespace smudgery
