#include "frontend/menu/ColorSelectionUI.h"

#include "app/Bus.h"
#include "engine/assets/Schema.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "profile/ProfileManager.h"
#include "profile/RewardManager.h"
#include "profile/colors/ColorsManager.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {
namespace {

const Registration<ColorButtonUI, ColorSelectionUI> registration;

const ColorScheme& PlayerScheme(int index) { return *ColorsManager::instance().GetColorPair(index).m_playerColor; }

}  // namespace

void ColorButtonUI::Describe(Schema<ColorButtonUI>& schema) {
    schema.Field("m_image", &ColorButtonUI::m_image)
        .Field("m_locked", &ColorButtonUI::m_locked)
        .Field("m_selected", &ColorButtonUI::m_selected)
        .Field("m_new", &ColorButtonUI::m_new);
}

void ColorButtonUI::SetColorIndex(int index, const PlayerProfile& profile) {
    m_colorIndex = index;
    m_image->SetColor(PlayerScheme(index).uiColor);
    m_unlocked = RewardManager::instance().IsColorUnlock(index);
    m_locked->SetActive(!m_unlocked);
    m_new->SetActive(profile.IsColorUnseen(index));
}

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
        copy.SetName(PlayerScheme(index).colorName);
        const Ref<ColorButtonUI> button = m_generatedColors.emplace_back(copy.Get<ColorButtonUI>());
        copy.Get<Button>()->clicked.Connect(*this, [this, button] { OnColorPressed(button); });
    }
    Refresh();
}

void ColorSelectionUI::Refresh() {
    const PlayerProfile& profile = ProfileManager::Profile();
    for (int index = 0; index < std::ssize(m_generatedColors); ++index) {
        m_generatedColors[index]->SetColorIndex(index, profile);
        m_generatedColors[index]->SetSelected(index == profile.m_selectedColor);
    }
}

void ColorSelectionUI::OnColorPressed(Ref<ColorButtonUI> button) {
    if (!button->IsUnlocked()) return;
    Audio::Play("color_pick");
    const int previous = ProfileManager::Profile().m_selectedColor;
    const int chosen = button->GetColorIndex();
    if (chosen != previous) Choose(chosen);
    Object().SetActive(false);
    CustomAnalyticsManager::Instance().Report_ColorSelection(PlayerScheme(previous).colorName,
                                                             PlayerScheme(chosen).colorName,
                                                             RewardManager::instance().NumColorsUnlocked());
}

void ColorSelectionUI::Choose(int index) {
    PlayerProfile& profile = ProfileManager::Profile();
    profile.RemoveUnseenColor(index);
    profile.m_selectedColor = index;
    profile.m_needsSaving = true;
    m_colorSelectedEvent.m_index = index;
    m_colorSelectedEvent.m_colorPair = ColorsManager::instance().GetColorPair(index);
    Bus::Broadcast(BroadcastEventType::COLOR_SELECTED, m_colorSelectedEvent);
}

}  // namespace smudgery
