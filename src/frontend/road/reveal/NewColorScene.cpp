#include "frontend/road/reveal/NewColorScene.h"

#include "app/FlowManager.h"
#include "engine/assets/Schema.h"
#include "engine/ui/Text.h"
#include "frontend/menu/CharacterSelectionList.h"
#include "frontend/menu/PlayerSelection.h"
#include "frontend/road/RewardIcons.h"
#include "profile/ProfileManager.h"
#include "profile/RewardManager.h"
#include "profile/colors/ColorsManager.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {
namespace {

const Registration<NewColorScene> registration;

/// Nothing waits when the scene is opened by name.
int NewColor() { return std::max(RewardManager::instance().m_colorToUnlock, 0); }

const std::string& NameOfColor(int index) {
    return ColorsManager::instance().GetColorPair(index).m_playerColor->colorName;
}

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
    m_title->SetText(NameOfColor(NewColor()) + " " + m_title->text());
    m_rewardIcons->SetIconVisible(TROPHY_REWARD_TYPE::COLOR, NewColor(), true);
    for (const Ref<PlayerSelection>& figure : m_characterSelectionList->m_characters) {
        figure->SetArchetype(ProfileManager::Profile().m_selectedCharacter);
    }
    m_characterSelectionList->GetCharacter(1)->SetColor(ColorsManager::instance().GetColorPair(NewColor()));
}

void NewColorScene::OnButtonBackPressed() { FlowManager::Instance().GoToTrophyRoad(true); }

void NewColorScene::OnButtonEquipPressed() {
    PlayerProfile& profile = ProfileManager::Profile();
    profile.RemoveUnseenColor(NewColor());
    const int oldColor = std::exchange(profile.m_selectedColor, NewColor());
    CustomAnalyticsManager::Instance().Report_ColorSelection(NameOfColor(oldColor), NameOfColor(NewColor()),
                                                             RewardManager::instance().NumColorsUnlocked());
    FlowManager::Instance().GoToMainMenu(false);
}

}  // namespace smudgery
