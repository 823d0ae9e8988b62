/*
 * Plays a timed reveal of one character and then offers the ways out. The first frame looks up the
 * character, fills the panels, hides the controls and starts the routine, which shows the figure
 * locked, fades in, animates the name, unlocks the figure and brings the controls back. The
 * character's archetype passes from one to the other through m_arc.
 */
#include "frontend/road/reveal/NewCharacterScene.h"

#include "app/Fade.h"
#include "app/FlowManager.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Schema.h"
#include "engine/ui/Text.h"
#include "frontend/menu/CharacterPanels.h"
#include "frontend/menu/CharacterSelectionList.h"
#include "frontend/menu/PlayerSelection.h"
#include "profile/RewardManager.h"

namespace smudgery {
namespace {

const Registration<NewCharacterScene> registration;

// Seconds between the start of the wave and the return of the panels and buttons.
constexpr float kPanelDelay = 1;

}  // namespace

void NewCharacterScene::Describe(Schema<NewCharacterScene>& schema) {
    schema.Field("m_characterSelectionList", &NewCharacterScene::m_characterSelectionList)
        .Field("m_panels", &NewCharacterScene::m_panels)
        .Field("m_fade", &NewCharacterScene::m_fade)
        .Field("m_backButton", &NewCharacterScene::m_backButton)
        .Field("m_equipButton", &NewCharacterScene::m_equipButton)
        .Field("m_animatedName", &NewCharacterScene::m_animatedName)
        .Field("m_nameAnimDuration", &NewCharacterScene::m_nameAnimDuration);
    schema.Action("OnButtonBackPressed", &NewCharacterScene::OnButtonBackPressed)
        .Action("OnButtonEquipPressed", &NewCharacterScene::OnButtonEquipPressed);
}

void NewCharacterScene::OnFirstFrame() {
    PlayMenuMusic();
    // Nothing waits when the scene is opened by name.
    const int index = std::max(RewardManager::instance().m_skillToUnlock, 0);
    const Ref<PlayerSelection> character = m_characterSelectionList->GetCharacter(index);
    // The panels only tell about the character: without them, which failed to load, the reveal and its way on stay.
    if (m_panels) m_panels->SetData(character, index);
    ShowPanelsAndButtons(false);
    // Copied before Reveal starts, because that overwrites the archetype of the list's first
    // figure.
    m_arc = character->m_archetype;
    m_animatedName->SetText(m_arc);
    m_animatedName->Object().SetActive(false);
    StartRoutine(Reveal());
}

Routine NewCharacterScene::Reveal() {
    // Not just its view, which the figure's own first frame would undo if that came later.
    const Ref<PlayerSelection> figure = m_characterSelectionList->GetCharacter(0);
    figure->m_archetype = m_arc;
    // Locked before the fade begins, so the figure is not seen unlocked until the name has had its
    // time.
    figure->SetUnlocked(false);
    m_fade->FadeIn();
    co_await Seconds{m_fade->m_fadeDuration};

    m_animatedName->Object().SetActive(true);
    m_animatedName->Object().GetInParents<Animation>()->Play();
    // The waits add up: with a fade of 0.5 and a name time of 2, the figure unlocks after about
    // 2.5 seconds and the buttons appear after about 3.5.
    co_await Seconds{m_nameAnimDuration};

    figure->SetUnlocked(true);
    figure->PlayWaveAnimation();
    co_await Seconds{kPanelDelay};

    ShowPanelsAndButtons(true);
}

void NewCharacterScene::ShowPanelsAndButtons(bool shown) {
    // The panels may be missing, but the two buttons are required.
    if (m_panels) m_panels->Object().SetActive(shown);
    m_backButton->SetActive(shown);
    m_equipButton->SetActive(shown);
}

void NewCharacterScene::OnButtonBackPressed() { FlowManager::Instance().GoToTrophyRoad(true); }

void NewCharacterScene::OnButtonEquipPressed() { FlowManager::Instance().GoToMainMenu(false); }

}  // namespace smudgery
