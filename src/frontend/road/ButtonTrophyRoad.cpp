/*
 * Fills the trophy road button once, on its first frame, from the profile and the reward list. A
 * reward waiting to be claimed takes precedence and shows a full bar with the notification;
 * otherwise the bar shows the way to the next threshold.
 */
#include "frontend/road/ButtonTrophyRoad.h"

#include "engine/assets/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/road/RewardIcons.h"
#include "profile/ProfileManager.h"
#include "profile/RewardManager.h"

namespace smudgery {

static const Registration<ButtonTrophyRoad> registration;

void ButtonTrophyRoad::Describe(Schema<ButtonTrophyRoad>& schema) {
    schema.Field("m_trophies", &ButtonTrophyRoad::m_trophies)
        .Field("m_bar", &ButtonTrophyRoad::m_bar)
        .Field("m_rewardIcons", &ButtonTrophyRoad::m_rewardIcons)
        .Field("m_notification", &ButtonTrophyRoad::m_notification);
}

void ButtonTrophyRoad::OnCreate() { Object().SetActive(ProfileManager::Profile().m_trophies > 0); }

void ButtonTrophyRoad::OnFirstFrame() {
    const int trophies = ProfileManager::Profile().m_trophies;
    const Reward* pending = RewardManager::instance().GetFirstPendingReward();
    m_trophies->SetText(std::to_string(trophies));
    m_notification->SetActive(pending != nullptr);
    if (pending) {
        Show(*pending, 1);
    } else {
        ShowNextReward(trophies);
    }
}

// Needs thresholds in ascending order. With 10 and 30 and a count of 15, the second reward is
// shown at (15 - 10) / (30 - 10) = 0.25. From the last threshold on, nothing matches and the icon
// and bar stay untouched.
void ButtonTrophyRoad::ShowNextReward(int trophies) {
    int lower = 0;
    for (const Reward& reward : RewardManager::instance().m_rewards) {
        if (lower <= trophies && trophies < reward.m_treshold) {
            return Show(reward, InverseLerp(lower, reward.m_treshold, trophies));
        }
        lower = reward.m_treshold;
    }
}

void ButtonTrophyRoad::Show(const Reward& reward, float progress) {
    m_rewardIcons->SetIconVisible(reward.m_type, reward.m_value, true);
    m_bar->SetFillAmount(progress);
}

}  // namespace smudgery
