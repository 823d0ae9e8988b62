/*
 * Runs the mode picker: it chooses the card to mark as selected, scrolls the strip to it, opens
 * info cards and starts the match. The choice lives in the player profile, and m_selectedPill is
 * the card that stands for it on screen. The live-ops rotation is kept in the profile too, as a
 * current index, a next index and the time of the next change. Each frame compares that time with
 * the clock, moves the rotation on when it has passed, and refreshes the two countdowns.
 */
#include "frontend/menu/GameModeSelection.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/UIExtensions.h"
#include "frontend/menu/GameModePill.h"
#include "frontend/screens/ScreenTutorial.h"
#include "frontend/widgets/DragDetect.h"
#include "match/GameConstants.h"
#include "profile/ABTestingData.h"
#include "profile/ProfileManager.h"
#include "profile/RewardManager.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {
namespace {

const Registration<GameModeSelection> registration;

/// The selected card's frame and its swell reach past its rectangle.
constexpr float kSelectedCardRoom = 40;

/// Any index below `count` but this one, unless it is the only one.
int AnotherIndex(int index, int count) { return count > 1 ? (index + Random::Range(1, count)) % count : index; }

}  // namespace

void GameModeSelection::Describe(Schema<GameModeSelection>& schema) {
    schema.Field("m_nextLiveOpsMode", &GameModeSelection::m_nextLiveOpsMode)
        .Field("m_curentLiveOpsMode", &GameModeSelection::m_curentLiveOpsMode)
        .Field("m_gameModePills", &GameModeSelection::m_gameModePills)
        .Field("m_dragDetect", &GameModeSelection::m_dragDetect)
        .Field("m_scrollRect", &GameModeSelection::m_scrollRect)
        .Field("m_liveOpsConfig", &GameModeSelection::m_liveOpsConfig)
        .Field("m_tutorialCanvas", &GameModeSelection::m_tutorialCanvas)
        .Action("OnPillSelected", &GameModeSelection::OnPillSelected)
        .Action("OnPillInfoSelected", &GameModeSelection::OnPillInfoSelected)
        .Action("CenterPill", &GameModeSelection::CenterPill)
        .Action("OnPlay", &GameModeSelection::OnPlay)
        .Action("OnMenu", &GameModeSelection::OnMenu)
        .Action("OnBackgroundSelected", &GameModeSelection::OnBackgroundSelected);
}

void GameModeSelection::OnFirstFrame() {
    // A config assigned in the scene wins. It has to be there before the cards are set up, since
    // they read their modes from it.
    if (!m_liveOpsConfig) m_liveOpsConfig = &LiveOpsConfig::Load();
    m_dragDetect->onBeginDragEvent.Connect(*this, [this] { OnBeginDrag(); });
    // Comes before PillOfSelectedMode, which asks whether the current live-ops card is active.
    SetUpLiveOpsPills();
    m_nextLiveOpsMode->SetLocked(true);
    m_selectedPill = PillOfSelectedMode();
    m_selectedPill->SetSelected(true);
    FollowRotation();  // It may add a card, which would shift the strip.
    CenterPill();
}

// CUSTOM picks the live-ops card while that is shown. Otherwise the regular card of the stored
// mode is taken, and failing that the first unlocked one, as when CUSTOM is stored but live ops
// are switched off and no regular card carries it. The stored mode itself isn't changed here.
Ref<GameModePill> GameModeSelection::PillOfSelectedMode() const {
    const GameMode mode = ProfileManager::Profile().m_selectedGameMode;
    if (mode == GameMode::CUSTOM && m_curentLiveOpsMode->Object().IsActiveSelf()) return m_curentLiveOpsMode;

    Ref<GameModePill> matching;
    Ref<GameModePill> firstUnlocked;
    for (const Ref<GameModePill>& pill : m_gameModePills) {
        if (pill->m_gamemode == mode) matching = pill;
        if (!firstUnlocked && RewardManager::instance().IsGameModeUnlock(pill->m_gamemode)) firstUnlocked = pill;
    }
    return matching ? matching : firstUnlocked;
}

/// A mode that the player hasn't seen yet comes to the middle, as far as the selected one stays in full view.
void GameModeSelection::CenterPill() {
    const std::vector<int>& unseen = ProfileManager::Profile().m_unseenGameModes;
    Ref<GameModePill> target = m_selectedPill;
    for (const Ref<GameModePill>& pill : m_gameModePills) {
        if (!unseen.empty() && static_cast<int>(pill->m_gamemode) == unseen.front()) target = pill;
    }
    // OnEnable calls this too, possibly before a card has been chosen.
    if (!target) return;
    // Cards may have been shown or hidden since the last layout, and the scrolling below measures
    // their positions.
    m_scrollRect->content()->Get<LayoutGroup>()->Arrange();
    UIExtensions::ScrollToCenter(*m_scrollRect, *target->Get<RectTransform>(), Axis::Horizontal);
    // Runs after the centring, so the selected card's visibility wins over the unseen card's place
    // in the middle.
    if (m_selectedPill && target != m_selectedPill) {
        UIExtensions::ScrollIntoView(*m_scrollRect, *m_selectedPill->Get<RectTransform>(), Axis::Horizontal,
                                     kSelectedCardRoom);
    }
}

// An index without a mode, or live ops being switched off, hides the card instead of leaving stale
// content on it.
void GameModeSelection::SetUpLiveOpsPills() {
    const auto setUp = [this](GameModePill& pill, int modeIndex) {
        const auto* mode = ABTestingData::Load().IsLiveOpsEnabled() ? m_liveOpsConfig->ModeAt(modeIndex) : nullptr;
        pill.Object().SetActive(mode != nullptr);
        if (mode) pill.SetupLiveOps(*mode);
    };
    setUp(*m_nextLiveOpsMode, ProfileManager::Profile().m_nextGameModeIndex);
    setUp(*m_curentLiveOpsMode, ProfileManager::Profile().m_currentGameModeIndex);
}

void GameModeSelection::OnFrame() { FollowRotation(); }

// Times are seconds counted from GameConstants::EPOCH. The comparison is strict: with the change
// at 100, both countdowns show 0 at 100, and the rotation moves at 101. The profile is held by
// reference, so the lines after AdvanceRotation already read the new time.
void GameModeSelection::FollowRotation() {
    PlayerProfile& profile = ProfileManager::Profile();
    profile.HoldLiveOpsWait(*m_liveOpsConfig);
    const int64_t now = Time::UnixSeconds() - GameConstants::EPOCH;
    if (profile.m_gameModeChangeTimestamp < now) AdvanceRotation(now);
    m_nextLiveOpsMode->UpdateUnlockTime(profile.m_gameModeChangeTimestamp - now);
    m_curentLiveOpsMode->UpdateEndTime(profile.m_gameModeChangeTimestamp - now);
}

/// One step, however long ago it was due; the new period starts now.
void GameModeSelection::AdvanceRotation(int64_t now) {
    PlayerProfile& profile = ProfileManager::Profile();
    // With three modes and 2 as the next index, 2 becomes current and the new next is 0 or 1. The
    // period is the length of the mode that starts now.
    if (const auto* starting = m_liveOpsConfig->ModeAt(profile.m_nextGameModeIndex)) {
        const int count = static_cast<int>(m_liveOpsConfig->m_liveOpsModes.size());
        profile.m_currentGameModeIndex = profile.m_nextGameModeIndex;
        profile.m_nextGameModeIndex = AnotherIndex(profile.m_currentGameModeIndex, count);
        profile.m_gameModeChangeTimestamp = now + starting->m_timeActive;
    } else {
        // The next index names no mode, so the rotation waits for the first one. The current index
        // stays as it was.
        profile.m_nextGameModeIndex = 0;
        profile.m_gameModeChangeTimestamp = now + m_liveOpsConfig->m_firstUnlockDuration;
    }
    profile.m_needsSaving = true;
    // The indices may have changed, so both cards need their content again before the caller sets
    // their timers.
    SetUpLiveOpsPills();
}

void GameModeSelection::OnPillSelected(Ref<GameModePill> pill) {
    CloseInfo();
    // The tap has still closed an open info card.
    if (pill->IsLocked()) return;
    if (m_selectedPill) m_selectedPill->SetSelected(false);
    m_selectedPill = pill;
    pill->SetSelected(true);

    PlayerProfile& profile = ProfileManager::Profile();
    profile.m_selectedGameMode = pill->m_gamemode;
    // Once chosen, the mode no longer counts as unseen, and CenterPill stops favouring it.
    profile.RemoveUnseenGameMode(static_cast<int>(pill->m_gamemode));
    profile.m_needsSaving = true;
}

void GameModeSelection::OnPillInfoSelected(Ref<GameModePill> pill) {
    CloseInfo();
    // The instance is made at the first request and kept on the card; later requests just show it
    // again.
    if (pill->m_infoTutorial && !pill->tutorialInstance()) {
        pill->SetTutorialInstance(pill->m_infoTutorial->Instantiate(m_tutorialCanvas));
        pill->tutorialInstance()->Get<ScreenTutorial>()->SetInfoConfig();
    }
    m_showingInfoPill = pill->tutorialInstance();
    if (m_showingInfoPill) m_showingInfoPill->SetActive(true);
}

void GameModeSelection::CloseInfo() {
    // The reference is cleared along with the hiding, so closing twice does nothing.
    if (const Ref<SceneObject> info = std::exchange(m_showingInfoPill, nullptr)) info->SetActive(false);
}

void GameModeSelection::OnPlay() {
    CloseInfo();
    CustomAnalyticsManager::Instance().Report_UIAction("Play_Game_GameMode");
    // Selecting a card merely marks the profile as needing a save; this writes it before the match
    // is requested.
    ProfileManager::Instance().SaveProfile();
    FlowManager::Instance().GoToGame(m_selectedPill->m_gamemode, m_selectedPill->m_scene);
}

}  // namespace smudgery
