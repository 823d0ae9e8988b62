/*
 * Builds one button per colour pair and turns a press into the player's new colour. The buttons
 * are made on the first frame, in index order, and Refresh sets their lock, choice and novelty
 * marks from the profile and the rewards, then and whenever the palette is enabled. A press on an
 * unlocked button stores and broadcasts the choice if it differs from the current one, then closes
 * the palette and reports it.
 */
#include "frontend/menu/ColorSelectionUI.h"

#include "app/Bus.h"
#include "engine/assets/Schema.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "frontend/ColorChoice.h"
#include "profile/ProfileManager.h"
#include "profile/RewardManager.h"
#include "profile/colors/ColorsManager.h"

namespace smudgery {

static const Registration<ColorButtonUI, ColorSelectionUI> registration;

void ColorButtonUI::Describe(Schema<ColorButtonUI>& schema) {
    schema.Field("m_image", &ColorButtonUI::m_image)
        .Field("m_locked", &ColorButtonUI::m_locked)
        .Field("m_selected", &ColorButtonUI::m_selected)
        .Field("m_new", &ColorButtonUI::m_new);
}

void ColorButtonUI::SetColorIndex(int index, const PlayerProfile& profile) {
    m_colorIndex = index;
    m_image->SetColor(PlayerSchemeOf(index).uiColor);
    m_unlocked = RewardManager::instance().IsColorUnlock(index);
    m_locked->SetActive(!m_unlocked);
    m_new->SetActive(profile.IsColorUnseen(index));
}

// Must follow SetColorIndex, which would otherwise switch the novelty mark of the chosen colour
// back on.
void ColorButtonUI::SetSelected(bool selected) {
    m_selected->SetActive(selected);
    if (selected) m_new->SetActive(false);
}

void ColorSelectionUI::Describe(Schema<ColorSelectionUI>& schema) {
    schema.Field("m_colorButtonPrefab", &ColorSelectionUI::m_colorButtonPrefab)
        .Field("m_content", &ColorSelectionUI::m_content);
}

void ColorSelectionUI::OnCreate() { Bus::Listen(*this, {BroadcastEventType::ARCHETYPE_SELECTED}); }

void ColorSelectionUI::OnFirstFrame() {
    for (int index = 0; index < ColorsManager::instance().GetNumberOfColorPairs(); ++index) {
        SceneObject& copy = m_colorButtonPrefab->Instantiate(m_content);
        copy.SetName(PlayerSchemeOf(index).colorName);
        const Ref<ColorButtonUI> button = m_generatedColors.emplace_back(copy.Get<ColorButtonUI>());
        copy.Get<Button>()->clicked.Connect(*this, [this, button] { OnColorPressed(button); });
    }
    // A Refresh before this point has an empty list and does nothing, so the new buttons are
    // filled here.
    Refresh();
}

void ColorSelectionUI::Refresh() {
    const PlayerProfile& profile = ProfileManager::Profile();
    // The position in the list is the colour index, as OnFirstFrame adds the buttons in that
    // order.
    for (int index = 0; index < std::ssize(m_generatedColors); ++index) {
        m_generatedColors[index]->SetColorIndex(index, profile);
        m_generatedColors[index]->SetSelected(index == profile.m_selectedColor);
    }
}

void ColorSelectionUI::OnColorPressed(Ref<ColorButtonUI> button) {
    if (!button->IsUnlocked()) return;
    Audio::Play("color_pick");
    // Read before Choose, so that the report can name the colour that was left.
    const int previous = ProfileManager::Profile().m_selectedColor;
    const int chosen = button->GetColorIndex();
    // Picking the current colour again stores and broadcasts nothing, but still closes the palette
    // and is reported.
    if (chosen != previous) Choose(chosen);
    Object().SetActive(false);
    ReportColorChoice(previous, chosen);
}

void ColorSelectionUI::Choose(int index) {
    SelectColor(index);
    m_colorSelectedEvent.m_index = index;
    m_colorSelectedEvent.m_colorPair = ColorsManager::instance().GetColorPair(index);
    Bus::Broadcast(BroadcastEventType::COLOR_SELECTED, m_colorSelectedEvent);
}

}  // namespace smudgery
