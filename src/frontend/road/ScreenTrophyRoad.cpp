/*
 * Lays out the trophy road as one step per reward, plays the trophies won since the last visit,
 * and lets the player claim rewards. The profile holds two counts: m_trophies is the real total,
 * and m_lastTrophies is how far the road has shown it. StartProgressionAnimation moves the second
 * toward the first one step at a time, with AnimateBar filling the bar each frame and calling it
 * again. When they agree, the counter appears and the view glides to the pending reward. Claiming
 * records the reward, asks for its reveal and saves the profile.
 */
#include "frontend/road/ScreenTrophyRoad.h"

#include "app/FlowManager.h"
#include "engine/assets/Schema.h"
#include "engine/audio/Audio.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "foundation/debug/Debug.h"
#include "frontend/ColorChoice.h"
#include "frontend/road/TrophyThreshold.h"
#include "profile/Archetypes.h"
#include "profile/ProfileManager.h"
#include "profile/RewardManager.h"
#include "profile/colors/ColorsManager.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {
namespace {

using enum TROPHY_REWARD_TYPE;

const Registration<ScreenTrophyRoad> registration;

/// Room for the end picture, past the last step.
constexpr float kEndWidth = 400;
// Added per press of the button that UpdateButtonsVisibility shows in debug builds.
constexpr int kDeveloperTrophies = 5;
constexpr const char* kFillSound = "bar_progress";
// The bar and the view ease toward their targets at these rates, and have arrived within these distances.
constexpr float kFillRate = 4;
constexpr float kFillTolerance = 0.001f;
constexpr float kGlideRate = 2;
constexpr float kGlideTolerance = 0.01f;
// Seconds between the end of the bar animation and the glide to the pending reward.
constexpr float kGlideDelay = 0.5f;

PlayerProfile& Profile() { return ProfileManager::Profile(); }
const std::vector<Reward>& Rewards() { return RewardManager::instance().m_rewards; }

/// The sound is shorter than a fill of several steps.
void KeepFillSoundPlaying() {
    if (!Audio::IsPlaying(kFillSound)) Audio::Play(kFillSound);
}

// Used for telemetry; a type other than these two is reported with an empty name.
std::string ItemName(const Reward& reward) {
    if (reward.m_type == GAMEMODE) return std::string(EnumName(static_cast<GameMode>(reward.m_value)));
    if (reward.m_type == COLOR) return PlayerSchemeOf(reward.m_value).colorName;
    return "";
}

// The caller checks HasClaimedReward first. Otherwise a second press would report the milestone
// twice and list the mode or colour as unseen again.
void RecordClaim(const Reward& reward) {
    if (reward.m_type == GAMEMODE) Profile().AddUnseenGameMode(reward.m_value);
    if (reward.m_type == COLOR) Profile().AddUnseenColor(reward.m_value);
    CustomAnalyticsManager::Instance().Report_UnlockMilestone(reward.m_type, ItemName(reward));
    Profile().AddClaimedReward(reward.m_id);
}

/// The menu stores whichever character was looked at last, and a claimed mode starts a match without going there.
void DeselectLockedCharacter() {
    const Archetypes* archetypes = Archetypes::Load();
    if (!archetypes) return;
    // An id that isn't in the list gives the list's size here, one past the last character.
    const auto index = std::ranges::find(archetypes->ids, Profile().m_selectedCharacter) - archetypes->ids.begin();
    const int rewardId = RewardManager::instance().GetRewardId(SKILL, static_cast<int>(index));
    // A negative id means that no reward unlocks the character, so it stays selected.
    if (rewardId >= 0 && !Profile().HasClaimedReward(rewardId)) Profile().SetSelectedCharacter(archetypes->ids.at(0));
}

void GoToReveal(const Reward& reward) {
    FlowManager& flow = FlowManager::Instance();
    if (reward.m_type == GAMEMODE) {
        DeselectLockedCharacter();
        flow.GoToGame(static_cast<GameMode>(reward.m_value));
    } else if (reward.m_type == COLOR) {
        // GoToNewColor isn't told which colour to reveal, so the value is stored before the scene
        // is requested; the skill below works the same way.
        RewardManager::instance().m_colorToUnlock = reward.m_value;
        flow.GoToNewColor(true);
    } else if (reward.m_type == SKILL) {
        RewardManager::instance().m_skillToUnlock = reward.m_value;
        flow.GoToNewCharacter(true);
    }
}

}  // namespace

void ScreenTrophyRoad::Describe(Schema<ScreenTrophyRoad>& schema) {
    schema.Field("m_content", &ScreenTrophyRoad::m_content)
        .Field("m_scrollBar", &ScreenTrophyRoad::m_scrollBar)
        .Field("m_center", &ScreenTrophyRoad::m_center)
        .Field("m_start", &ScreenTrophyRoad::m_start)
        .Field("m_thresholdPrefab", &ScreenTrophyRoad::m_thresholdPrefab)
        .Field("m_trophyCounter", &ScreenTrophyRoad::m_trophyCounter)
        .Field("m_trophyCounterText", &ScreenTrophyRoad::m_trophyCounterText)
        .Field("m_trophyProgresLeft", &ScreenTrophyRoad::m_trophyProgresLeft)
        .Field("m_trophyProgresRight", &ScreenTrophyRoad::m_trophyProgresRight)
        .Field("m_offsetScroll", &ScreenTrophyRoad::m_offsetScroll)
        .Field("m_buttonPlay", &ScreenTrophyRoad::m_buttonPlay)
        .Field("m_buttonAddTrophies", &ScreenTrophyRoad::m_buttonAddTrophies)
        .Field("m_animContainer", &ScreenTrophyRoad::m_animContainer);
    schema.Action("OnButtonPlayPressed", &ScreenTrophyRoad::OnButtonPlayPressed)
        .Action("OnButtonProgressionPressed", &ScreenTrophyRoad::OnButtonProgressionPressed)
        .Action("OnButtonAddTrophiesPressed", &ScreenTrophyRoad::OnButtonAddTrophiesPressed);
}

void ScreenTrophyRoad::OnCreate() {
    // Stays hidden until SetUpTrophyCounter, once the bar has caught up with the total.
    if (m_trophyCounter) m_trophyCounter->SetActive(false);
    if (m_animContainer) m_animContainer->SetActive(false);
}

// The order matters: the path creates the steps and finds the current, final and pending ones,
// which the scrolling and the animation then use.
void ScreenTrophyRoad::OnFirstFrame() {
    const float stepsWidth = m_thresholdPrefab->Get<RectTransform>()->width() * static_cast<float>(Rewards().size());
    // With a start of 300, steps of 200 and ten rewards, the road is 300 + 2000 + 400 = 2700 wide.
    m_content->SetWidth(m_start->width() + stepsWidth + kEndWidth);
    CreatePathProgression();
    UpdateButtonsVisibility();
    ScrollToCurrentProgression();
    StartProgressionAnimation();
    RewardManager::instance().CheckTrophyRoadFinished();
}

void ScreenTrophyRoad::OnFrame() {
    // During the glide m_progressionScroll is the glide's destination, so the hints wait until it
    // stands for the counter again.
    if (m_snapToProgression) {
        GlideToProgression();
    } else {
        UpdateHints();
    }
    if (m_currentThresholdAnim) AnimateBar();
}

// Asked again on leaving, as rewards may have been claimed since the first frame.
void ScreenTrophyRoad::OnDestroy() { RewardManager::instance().CheckTrophyRoadFinished(); }

void ScreenTrophyRoad::OnButtonClaimPressed(int rewardId) {
    const Reward* reward = RewardManager::instance().GetRewardById(rewardId);
    if (!reward) return;
    Audio::Play("claim");
    GoToReveal(*reward);
    // The control can be pressed again before the scene changes.
    if (!Profile().HasClaimedReward(rewardId)) RecordClaim(*reward);
    // In the file before the reveal or the match opens, whatever happens there.
    ProfileManager::Instance().SaveProfile();
}

void ScreenTrophyRoad::OnButtonPlayPressed() {
    FlowManager& flow = FlowManager::Instance();
    flow.GoToGame(flow.m_lastGameMode, flow.m_lastGameScene);
}

void ScreenTrophyRoad::OnButtonAddTrophiesPressed() {
    Profile().IncreaseTrophies(kDeveloperTrophies);
    ReloadScreen();
}

// Shows the new state at once: the steps are reused, and the view jumps instead of gliding.
void ScreenTrophyRoad::ReloadScreen() {
    CreatePathProgression();
    UpdateButtonsVisibility();
    SetUpTrophyCounter();
    ScrollToCenter();
    if (m_animContainer) m_animContainer->SetActive(false);
}

// May run again on an existing road, as ReloadScreen does; it then updates the steps in place.
void ScreenTrophyRoad::CreatePathProgression() {
    const PlayerProfile& profile = Profile();
    const Reward* pending = RewardManager::instance().GetFirstPendingReward();
    const ColorScheme* color = ColorsManager::instance().GetSelectedPair().m_playerColor;
    // The step found by an earlier run may have been claimed since.
    m_pendingThreshold = nullptr;

    const Vec3 start = m_start->Object().LocalPosition();
    float x = start.x + m_start->width();
    // Below zero, so that a count of 0 falls within the first step. With thresholds 10 and 30, the
    // first step holds 0 to 10 and the second 11 to 30.
    int previous = -1;
    for (size_t i = 0; i < Rewards().size(); ++i) {
        const Reward& reward = Rewards()[i];
        TrophyThreshold& step = StepAt(i);
        step.Object().SetLocalPosition({x, start.y, 0});
        step.SetThresholdValue(reward.m_treshold);
        step.SetUpRewardIcon(reward.m_type, reward.m_value, color);
        step.SetBarCurrentValue(InverseLerp(previous, reward.m_treshold, profile.m_lastTrophies));
        // Uses the count shown so far, so a newly reached reward stays locked until AnimateBar has
        // filled its step.
        SetThresholdState(reward, step, profile.m_lastTrophies);

        const auto holds = [&](int trophies) { return previous < trophies && trophies <= reward.m_treshold; };
        // Past the last threshold no step holds the count, and the index keeps its earlier value.
        if (holds(profile.m_lastTrophies)) m_currentThresholdIndex = static_cast<int>(i);
        if (holds(profile.m_trophies)) m_finalThresholdIndex = static_cast<int>(i);
        // Compares addresses, not ids, so the pending reward has to be an element of this same
        // list.
        if (&reward == pending) m_pendingThreshold = step;
        previous = reward.m_treshold;
        x += step.GetWidth();
    }
    if (!m_trophyThresholds.empty()) m_trophyThresholds.back()->ShowFinal(true);
}

// Indices must come in ascending order without gaps, because the list grows by one step at a time.
TrophyThreshold& ScreenTrophyRoad::StepAt(size_t index) {
    if (index == m_trophyThresholds.size()) {
        m_trophyThresholds.push_back(m_thresholdPrefab->Instantiate(m_content->Object()).Get<TrophyThreshold>());
    }
    return *m_trophyThresholds[index];
}

void ScreenTrophyRoad::SetThresholdState(const Reward& reward, TrophyThreshold& threshold, int trophies) {
    Signal<>& claim = threshold.m_claimButton->clicked;
    // The state of a step can be set repeatedly, and a connection left over would claim twice on
    // one press.
    claim.Disconnect(*this);
    // Tested before the count, so a claimed reward stays claimed even if the trophies have dropped
    // below its threshold.
    if (Profile().HasClaimedReward(reward.m_id)) return threshold.SetRewardState(TROPHY_REWARD_STATE::CLAIMED);
    if (trophies < reward.m_treshold) return threshold.SetRewardState(TROPHY_REWARD_STATE::LOCKED);
    // Captures the id by value; the reward reference belongs to the caller.
    claim.Connect(*this, [this, id = reward.m_id] { OnButtonClaimPressed(id); });
    threshold.SetRewardState(TROPHY_REWARD_STATE::PENDING);
}

void ScreenTrophyRoad::UpdateButtonsVisibility() {
    m_buttonPlay->Object().SetActive(!FlowManager::Instance().m_fromMenu);
    m_buttonAddTrophies->Object().SetActive(Debug::isDebugBuild());
}

void ScreenTrophyRoad::SetUpTrophyCounter() {
    m_trophyCounter->SetActive(true);
    m_trophyCounterText->SetText(std::to_string(Profile().m_trophies));
    m_trophyCounter->SetLocalPosition(GetThropiesPosition());
}

// Handles one step per call. With thresholds 10, 30 and 60, a shown count of 5 and a total of 40,
// the bars run from 0.5 to 1, from 0 to 1, and from 0 to 1/3. A shown count of exactly 10 still
// belongs to the first step, which runs from 1 to 1 and so finishes at once, unlocking its reward.
void ScreenTrophyRoad::StartProgressionAnimation() {
    PlayerProfile& profile = Profile();
    const bool isOnRoad = m_currentThresholdIndex >= 0 && m_currentThresholdIndex < std::ssize(m_trophyThresholds);
    if (profile.m_lastTrophies >= profile.m_trophies || !isOnRoad || profile.m_trophyroadFinished) {
        return FinishProgressionAnimation();
    }
    const auto index = static_cast<size_t>(m_currentThresholdIndex);
    const int low = index > 0 ? Rewards()[index - 1].m_treshold : 0;
    const int threshold = Rewards()[index].m_treshold;
    const int target = std::min(profile.m_trophies, threshold);
    m_currentThresholdAnim = m_trophyThresholds[index];
    m_animInit = InverseLerp(low, threshold, profile.m_lastTrophies);
    m_animEnd = InverseLerp(low, threshold, target);
    // Moves on when the step begins, not when its bar arrives; AnimateBar tells from it whether
    // another step follows.
    profile.m_lastTrophies = target;
    KeepFillSoundPlaying();
}

void ScreenTrophyRoad::FinishProgressionAnimation() {
    PlayerProfile& profile = Profile();
    // Also brings the shown count down when trophies were lost. It comes before
    // SetUpTrophyCounter, whose position depends on it.
    profile.m_lastTrophies = profile.m_trophies;
    if (!Rewards().empty() && profile.m_trophies >= Rewards().back().m_treshold) m_trophyThresholds.back()->FillFinal();
    SetUpTrophyCounter();
    Audio::Stop(kFillSound);
    if (!m_pendingThreshold) return;
    m_progressionScroll = ScrollOfReward(*m_pendingThreshold);
    StartRoutine(ScrollToPending());
}

void ScreenTrophyRoad::AnimateBar() {
    TrophyThreshold& step = *m_currentThresholdAnim;
    // Covers a share of the remaining way: at 0.025 s a frame that is a tenth, so 0 to 1 goes 0.1,
    // 0.19, 0.271. The steps keep shrinking, hence the tolerance below.
    m_animInit = Lerp(m_animInit, m_animEnd, kFillRate * Time::Delta());
    step.SetBarCurrentValue(m_animInit);
    KeepFillSoundPlaying();
    if (std::abs(m_animEnd - m_animInit) >= kFillTolerance) return;

    const PlayerProfile& profile = Profile();
    // The end is exactly 1 when the target equals the threshold, because the interpolation then
    // divides a number by itself. A lower end means that the total lies inside this step.
    if (m_animEnd == 1) {
        step.SetBarCurrentValue(1);
        SetThresholdState(Rewards().at(static_cast<size_t>(m_currentThresholdIndex)), step, profile.m_trophies);
        Audio::Play("unlock");
    }
    // Cleared before the next call, which sets it again if there is more to fill; otherwise
    // OnFrame stops animating.
    m_currentThresholdAnim = nullptr;
    // May run past the last step; StartProgressionAnimation then finds itself off the road and
    // finishes.
    if (profile.m_lastTrophies < profile.m_trophies) ++m_currentThresholdIndex;
    StartProgressionAnimation();
}

Vec3 ScreenTrophyRoad::GetThropiesPosition() const {
    if (m_trophyThresholds.empty()) return m_start->Object().LocalPosition();
    // Below the last threshold the counter stands at the step that holds the real total; from
    // there on it stands at the end picture.
    if (m_finalThresholdIndex >= 0 && Profile().m_lastTrophies < Rewards().back().m_treshold) {
        return m_trophyThresholds[static_cast<size_t>(m_finalThresholdIndex)]->GetProgressionPosition();
    }
    return m_trophyThresholds.back()->GetFinalPosition();
}

/// The scroll value that brings that x of the road under the centre mark, for the view's width and the road's scale.
/// Near the road's start it stops short where that would cut the start off, as long as the target is still whole.
float ScreenTrophyRoad::GetScroll(float targetPos, float halfWidth) const {
    const ScrollView& strip = *m_content->Object().Parent()->Get<ScrollView>();
    const Rect view = strip.ViewRect();
    const Rect road = strip.ContentRect();
    // Scroll values from 0 to 1 spread over this hidden part of the road.
    const float hidden = road.width - view.width;
    // The road fits into the view, so there is nothing to scroll and nothing to divide by.
    if (hidden <= 0 || m_content->width() <= 0) return 0;
    // From the road's start to that x of the road, in the view's units.
    const auto along = [&](float x) { return (x - m_content->rect().x) * road.width / m_content->width(); };
    // Take a content 2000 wide from x = 0, shown 1000 wide in a view of 400 whose left edge is
    // -200, with the centre mark at 0. For x = 1000, along gives 500, and (-200 + 500 - 0) / 600 =
    // 0.5.
    const float centred = (view.x + along(targetPos) - m_center->LocalPosition().x) / hidden;
    // The most that keeps the start in view, and the least that shows the whole target.
    const float startInView = along(m_start->Object().LocalPosition().x) / hidden;
    // In the same example, let the start lie at x = 100 and a target at x = 600 with half width
    // 100. Centring asks for 0.167, the start allows 0.083, and the target is whole from -0.083
    // on, so 0.083 is used. For the target at x = 1000 the least is 0.25, beyond the start's
    // limit, so it stays centred.
    const float targetInView = (along(targetPos + halfWidth) - view.width) / hidden;
    return Clamp01(targetInView <= startInView ? std::min(centred, startInView) : centred);
}

float ScreenTrophyRoad::ScrollOfReward(const TrophyThreshold& step) const {
    const Rect card = step.GetRewardCard();
    return GetScroll(card.Center().x, card.width / 2);
}

float ScreenTrophyRoad::ScrollOfCounter() const {
    const float halfWidth = m_trophyCounter ? m_trophyCounter->Get<RectTransform>()->width() / 2 : 0;
    return GetScroll(GetThropiesPosition().x, halfWidth);
}

void ScreenTrophyRoad::JumpTo(float scroll) {
    // Kept along with the bar's value because the hints measure from it.
    m_progressionScroll = scroll;
    m_scrollBar->SetValue(m_progressionScroll);
}

void ScreenTrophyRoad::ScrollToCenter() {
    JumpTo(m_pendingThreshold ? ScrollOfReward(*m_pendingThreshold) : ScrollOfCounter());
}

// Supplies just the pause; OnFrame does the moving once the flag is set.
Routine ScreenTrophyRoad::ScrollToPending() {
    co_await Seconds{kGlideDelay};
    m_snapToProgression = true;
}

void ScreenTrophyRoad::GlideToProgression() {
    const float value = Lerp(m_scrollBar->value(), m_progressionScroll, kGlideRate * Time::Delta());
    m_scrollBar->SetValue(value);
    if (std::abs(value - m_progressionScroll) >= kGlideTolerance) return;
    m_scrollBar->SetValue(m_progressionScroll);  // The last step is too small to see, and leaves the card centred.
    m_snapToProgression = false;
    // From here on the hints lead back to the counter instead of the reward.
    m_progressionScroll = ScrollOfCounter();
}

// With the counter at 0.5 and an offset of 0.1, the left hint shows above 0.6 and the right one
// below 0.4; in between, both are off.
void ScreenTrophyRoad::UpdateHints() {
    m_trophyProgresLeft->SetActive(m_scrollBar->value() > m_progressionScroll + m_offsetScroll);
    m_trophyProgresRight->SetActive(m_scrollBar->value() < m_progressionScroll - m_offsetScroll);
}

}  // namespace smudgery
