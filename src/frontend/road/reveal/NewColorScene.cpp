/*
 * Presents a newly claimed colour on the player's selected character, next to a second figure for
 * comparison. The first frame starts a routine that waits for the frame's end before it changes
 * the title, the icon and the figures. Going back leaves the selection as it is, while equipping
 * selects the colour, reports the change and goes to the main menu.
 */
#include "frontend/road/reveal/NewColorScene.h"

#include "app/FlowManager.h"
#include "engine/assets/Schema.h"
#include "engine/ui/Text.h"
#include "frontend/ColorChoice.h"
#include "frontend/menu/CharacterSelectionList.h"
#include "frontend/menu/PlayerSelection.h"
#include "frontend/road/RewardIcons.h"
#include "profile/ProfileManager.h"
#include "profile/RewardManager.h"
#include "profile/colors/ColorsManager.h"

namespace smudgery {
namespace {

const Registration<NewColorScene> registration;

/// Nothing waits when the scene is opened by name.
int NewColor() { return std::max(RewardManager::instance().m_colorToUnlock, 0); }

}  // namespace

void NewColorScene::Describe(Schema<NewColorScene>& schema) {
    schema.Field("m_characterSelectionList", &NewColorScene::m_characterSelectionList)
        .Field("m_title", &NewColorScene::m_title)
        .Field("m_rewardIcons", &NewColorScene::m_rewardIcons);
    schema.Action("OnButtonBackPressed", &NewColorScene::OnButtonBackPressed)
        .Action("OnButtonEquipPressed", &NewColorScene::OnButtonEquipPressed);
}

void NewColorScene::OnFirstFrame() {
    PlayMenuMusic();
    StartRoutine(SetUp());
}

Routine NewColorScene::SetUp() {
    // By then both figures have taken the current colour.
    co_await EndOfFrame{};
    // The colour's name goes in front of the text already in the title, so running this twice
    // would add it twice.
    m_title->SetText(PlayerSchemeOf(NewColor()).colorName + " " + m_title->text());
    m_rewardIcons->SetIconVisible(TROPHY_REWARD_TYPE::COLOR, NewColor(), true);
    for (const Ref<PlayerSelection>& figure : m_characterSelectionList->m_characters) {
        figure->SetArchetype(ProfileManager::Profile().m_selectedCharacter);
    }
    // Only the second figure is recoloured; the first keeps the colour it already has.
    m_characterSelectionList->GetCharacter(1)->SetColor(ColorsManager::instance().GetColorPair(NewColor()));
}

void NewColorScene::OnButtonBackPressed() { FlowManager::Instance().GoToTrophyRoad(true); }

void NewColorScene::OnButtonEquipPressed() {
    // Read before SelectColor, so the report gets the previous colour along with the new one.
    const int oldColor = ProfileManager::Profile().m_selectedColor;
    SelectColor(NewColor());
    ReportColorChoice(oldColor, NewColor());
    FlowManager::Instance().GoToMainMenu(false);
}

}  // namespace smudgery
