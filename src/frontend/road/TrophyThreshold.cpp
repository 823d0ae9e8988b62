/*
 * Draws one step of the road: its bar, threshold number, reward and claim state, and optionally
 * the end of the road. The caller pushes values in through the setters, and can then ask for
 * positions derived from the current fill and layout to place or scroll other things. Several
 * parts are optional and are skipped when unset, but the bar and the content are used unchecked.
 * ShowFinal has to come before FillFinal, because it empties the final bar.
 */
#include "frontend/road/TrophyThreshold.h"

#include "characters/PlayerRenderSet.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "frontend/road/RewardIcons.h"
#include "profile/colors/Colorize.h"

namespace smudgery {

static const Registration<TrophyThreshold> registration;

void TrophyThreshold::Describe(Schema<TrophyThreshold>& schema) {
    schema.Field("m_content", &TrophyThreshold::m_content)
        .Field("m_bar", &TrophyThreshold::m_bar)
        .Field("m_rewardThreshold", &TrophyThreshold::m_rewardThreshold)
        .Field("m_rewardThresholdText", &TrophyThreshold::m_rewardThresholdText)
        .Field("m_rewardIcons", &TrophyThreshold::m_rewardIcons)
        .Field("m_rewardSkill", &TrophyThreshold::m_rewardSkill)
        .Field("m_lock", &TrophyThreshold::m_lock)
        .Field("m_tick", &TrophyThreshold::m_tick)
        .Field("m_claim", &TrophyThreshold::m_claim)
        .Field("m_pendingColor", &TrophyThreshold::m_pendingColor)
        .Field("m_finalbar", &TrophyThreshold::m_finalbar)
        .Field("m_finalImg", &TrophyThreshold::m_finalImg)
        .Field("m_claimButton", &TrophyThreshold::m_claimButton);
}

void TrophyThreshold::OnCreate() {
    // The figure stays hidden until SetUpRewardIcon gets a SKILL reward. Its Colorize is looked up
    // here, so colours can be applied only after this has run.
    if (m_rewardSkill) {
        m_rewardSkill->Object().SetActive(false);
        m_playerColorize = m_rewardSkill->Get<Colorize>();
    }
    ShowFinal(false);
}

void TrophyThreshold::SetThresholdValue(int value) {
    if (m_rewardThresholdText) m_rewardThresholdText->SetText(std::to_string(value));
}

void TrophyThreshold::SetBarCurrentValue(float value) {
    m_bar->SetFillAmount(value);
    // The threshold takes the pending colour once the bar is full. Nothing here restores the
    // earlier colour if a lower value follows.
    if (value >= 1 && m_rewardThreshold) m_rewardThreshold->SetColor(m_pendingColor);
}

void TrophyThreshold::SetUpRewardIcon(TROPHY_REWARD_TYPE rewardType, int value, const ColorScheme* color) {
    // A SKILL reward on a step without a figure falls through to the icons, and a step with
    // neither shows nothing.
    if (rewardType == TROPHY_REWARD_TYPE::SKILL && m_rewardSkill) {
        m_rewardSkill->Object().SetActive(true);
        m_rewardSkill->SetView(value);
        if (m_playerColorize && color) m_playerColorize->SetColors(*color);
        if (const Ref<Animator> animator = m_rewardSkill->animator()) animator->SetTrigger("victory");
    } else if (m_rewardIcons) {
        m_rewardIcons->SetIconVisible(rewardType, value, true);
    }
}

void TrophyThreshold::SetRewardState(TROPHY_REWARD_STATE state) {
    if (m_lock) m_lock->SetActive(state == TROPHY_REWARD_STATE::LOCKED);
    if (m_tick) m_tick->SetActive(state == TROPHY_REWARD_STATE::CLAIMED);
    if (m_claim) m_claim->SetActive(state == TROPHY_REWARD_STATE::PENDING);
}

void TrophyThreshold::ShowFinal(bool show) {
    if (m_finalbar) {
        m_finalbar->Object().Parent()->SetActive(show);
        // The fill is emptied whether the end is being shown or hidden.
        m_finalbar->SetFillAmount(0);
    }
    if (m_finalImg) m_finalImg->SetActive(show);
}

void TrophyThreshold::FillFinal() {
    if (m_finalbar) m_finalbar->SetFillAmount(1);
}

Vec3 TrophyThreshold::GetProgressionPosition() const {
    // With a bar 200 wide, a fill of 0.25 and a step 80 high, the result lies 50 to the right of
    // the step's local position and 40 below it.
    const float filled = m_bar->rectTransform()->width() * m_bar->fillAmount();
    return Object().LocalPosition() + Vec3(filled, -Get<RectTransform>()->height() / 2, 0);
}

Vec3 TrophyThreshold::GetFinalPosition() const {
    // Without an end picture this gives the origin, not the step's own position.
    return m_finalImg ? Object().LocalPosition() + m_finalImg->LocalPosition() : Vec3(0);
}

float TrophyThreshold::GetWidth() const { return m_content->width(); }

Rect TrophyThreshold::GetRewardCard() const {
    // A step without icons gives an empty rectangle at its right edge, so callers still get a
    // usable x.
    if (!m_rewardIcons) return {GetRightEdge(), Object().LocalPosition().y, 0, 0};
    return m_rewardIcons->Get<RectTransform>()->RectIn(*Object().Parent());
}

}  // namespace smudgery
