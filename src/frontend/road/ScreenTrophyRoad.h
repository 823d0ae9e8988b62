#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

class Button;
class RectTransform;
class Scrollbar;
class Text;
class TrophyThreshold;
struct Reward;

/// Lays the rewards out along a scrolling path, fills it up to the player's trophies, and gives out what is due.
class ScreenTrophyRoad : public Component {
public:
    static void Describe(Schema<ScreenTrophyRoad>& schema);

    void OnButtonClaimPressed(int rewardId);
    void OnButtonPlayPressed();
    void OnButtonProgressionPressed() { m_snapToProgression = true; }
    void OnButtonAddTrophiesPressed();

    void ReloadScreen();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void CreatePathProgression();
    /// Makes the step when it is the next one.
    TrophyThreshold& StepAt(size_t index);
    void SetThresholdState(const Reward& reward, TrophyThreshold& threshold, int trophies);
    void UpdateButtonsVisibility();
    void SetUpTrophyCounter();

    /// Starts filling the current step's bar or, when there is nothing left to fill, finishes.
    void StartProgressionAnimation();
    void FinishProgressionAnimation();
    void AnimateBar();

    Vec3 GetThropiesPosition() const;
    /// The scroll value that brings this x of the content into view.
    float GetScroll(float targetPos, float halfWidth = 0) const;
    /// The scroll values that show the card of that step, or the trophy counter, in the middle of the view.
    float ScrollOfReward(const TrophyThreshold& step) const;
    float ScrollOfCounter() const;
    void JumpTo(float scroll);
    void ScrollToCurrentProgression() { JumpTo(ScrollOfCounter()); }
    void ScrollToCenter();
    Routine ScrollToPending();
    void GlideToProgression();
    void UpdateHints();

    Ref<RectTransform> m_content;
    Ref<Scrollbar> m_scrollBar;
    Ref<SceneObject> m_center;
    Ref<RectTransform> m_start;
    Ref<SceneObject> m_thresholdPrefab;
    Ref<SceneObject> m_trophyCounter;
    Ref<Text> m_trophyCounterText;
    // Shown while the progression point lies that way, by more than the offset.
    Ref<SceneObject> m_trophyProgresLeft;
    Ref<SceneObject> m_trophyProgresRight;
    float m_offsetScroll = 0.2f;
    Ref<Button> m_buttonPlay;
    Ref<Button> m_buttonAddTrophies;
    Ref<SceneObject> m_animContainer;

    /// One for each reward, in road order.
    std::vector<Ref<TrophyThreshold>> m_trophyThresholds;
    /// The first that can be claimed, if any.
    Ref<TrophyThreshold> m_pendingThreshold;
    // The steps that hold the trophies shown so far, and all of the player's; -1 past the end of the road.
    int m_currentThresholdIndex = -1;
    int m_finalThresholdIndex = -1;

    Ref<TrophyThreshold> m_currentThresholdAnim;
    float m_animInit = 0;
    float m_animEnd = 0;

    float m_progressionScroll = 0;
    bool m_snapToProgression = false;
};

}  // namespace smudgery
