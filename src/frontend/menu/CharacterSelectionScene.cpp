/*
 * Runs the main menu from its first frame to the way out. OnFirstFrame locks the figures that are
 * not won, starts the reveal of a newly won one, and broadcasts the profile's character as the
 * opening selection. From then on each selection received from the bus is written to the profile,
 * and the two play actions save it before they lead on. JumpTo is the one place here that
 * broadcasts a selection.
 */
#include "frontend/menu/CharacterSelectionScene.h"

#include "app/Bus.h"
#include "app/FlowManager.h"
#include "engine/assets/Schema.h"
#include "frontend/menu/CharacterSelectionList.h"
#include "frontend/menu/PlayerSelection.h"
#include "profile/ProfileManager.h"
#include "profile/RewardManager.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {
namespace {

const Registration<CharacterSelectionScene> registration;

constexpr float kRevealDelay = 0.1f;

CustomAnalyticsManager& Reports() { return CustomAnalyticsManager::Instance(); }
void SaveProfile() { ProfileManager::Instance().SaveProfile(); }

}  // namespace

void CharacterSelectionScene::Describe(Schema<CharacterSelectionScene>& schema) {
    schema.Field("m_defaultArchetype", &CharacterSelectionScene::m_defaultArchetype)
        .Field("m_characterSelectionList", &CharacterSelectionScene::m_characterSelectionList)
        .Field("m_gameModeSelection", &CharacterSelectionScene::m_gameModeSelection)
        .Action("OnPlayGame", &CharacterSelectionScene::OnPlayGame)
        .Action("OnPlayTutorial", &CharacterSelectionScene::OnPlayTutorial)
        .Action("OnButtonTrophyRoadPressed", &CharacterSelectionScene::OnButtonTrophyRoadPressed);
}

void CharacterSelectionScene::OnFirstFrame() {
    PlayMenuMusic();
    Bus::Broadcast(BroadcastEventType::MAIN_MENU_LOADED);
    PlayerProfile& profile = ProfileManager::Profile();
    profile.SetTutorialDone();

    // Locks come before the opening JumpTo, since listeners read m_unlocked when a selection
    // arrives.
    LockFiguresNotWon();
    if (const int waiting = RewardManager::instance().m_skillToUnlock; waiting >= 0) StartRoutine(Reveal(waiting));

    if (profile.m_selectedCharacter.empty()) profile.SetSelectedCharacter(m_defaultArchetype);
    JumpTo(profile.m_selectedCharacter);
    // Listening starts after the opening JumpTo; the report for that character is made directly
    // below.
    Bus::Listen(*this, {BroadcastEventType::ARCHETYPE_SELECTED});
    Reports().Report_CharacterDiscovered(profile.m_selectedCharacter);
}

// Index 0 is passed over and so is never locked here. The figure waiting in m_skillToUnlock is
// locked even when its reward is claimed, so that Reveal has something to open.
void CharacterSelectionScene::LockFiguresNotWon() {
    const RewardManager& rewards = RewardManager::instance();
    for (int index = 1; index < m_characterSelectionList->Count(); ++index) {
        const int rewardId = rewards.GetRewardId(TROPHY_REWARD_TYPE::SKILL, index);
        if (index == rewards.m_skillToUnlock || !ProfileManager::Profile().HasClaimedReward(rewardId)) {
            m_characterSelectionList->GetCharacter(index)->SetUnlocked(false);
        }
    }
}

// Unlocks before it jumps, because the overlay decides by m_unlocked whether to show the play
// button. The wait lets the opening selection go first; only at the end does -1 mark that no
// figure is waiting.
Routine CharacterSelectionScene::Reveal(int index) {
    co_await Seconds{kRevealDelay};
    const Ref<PlayerSelection> figure = m_characterSelectionList->GetCharacter(index);
    figure->SetUnlocked(true);
    JumpTo(figure->m_archetype);
    RewardManager::instance().m_skillToUnlock = -1;
}

void CharacterSelectionScene::JumpTo(const std::string& archetype) {
    m_selectionEvent.m_archetype = archetype;
    m_selectionEvent.m_index = m_characterSelectionList->IndexOf(archetype);
    // Tells the camera to skip its glide.
    m_selectionEvent.m_instant = true;
    Bus::Broadcast(BroadcastEventType::ARCHETYPE_SELECTED, m_selectionEvent);
}

void CharacterSelectionScene::OnBroadcastSignal(BroadcastEventType, const BroadcastEventInfo& info) {
    const auto* selection = info.As<ArchetypeSelectedEvent>();
    if (!selection) return;
    ProfileManager::Profile().SetSelectedCharacter(selection->m_archetype);
    Reports().Report_CharacterDiscovered(selection->m_archetype);
}

// A profile whose m_ftuxDone is false skips the mode picker and goes straight to a PAINT game.
void CharacterSelectionScene::OnPlayGame() {
    Reports().Report_UIAction("Play_Game");
    SaveProfile();
    if (ProfileManager::Profile().m_ftuxDone) {
        m_gameModeSelection->SetActive(true);
    } else {
        FlowManager::Instance().GoToGame(GameMode::PAINT);
    }
}

void CharacterSelectionScene::OnPlayTutorial() {
    Reports().Report_UIAction("Play_Tutorial");
    SaveProfile();
    FlowManager::Instance().GoToMapTutorial1(false);
}

void CharacterSelectionScene::OnButtonTrophyRoadPressed() {
    Reports().Report_UIAction("Trophie_Road_MainMenu");
    FlowManager::Instance().m_fromMenu = true;
    FlowManager::Instance().GoToTrophyRoad(true);
}

}  // namespace smudgery
