/*
 * Finds a reward's picture by two indices, the reward type and then its value, and switches it or
 * its text. Showing one picture doesn't hide another; HideAll clears them together.
 */
#include "frontend/road/RewardIcons.h"

#include "engine/assets/Schema.h"
#include "engine/ui/Text.h"

namespace smudgery {
namespace {

const Registration<RewardIcons> registration;

void ShowFrame(const SceneObject& icon, bool shown) {
    // A picture without a parent has no frame to switch.
    if (const Ref<SceneObject> frame = icon.Parent()) frame->SetActive(shown);
}

}  // namespace

void RewardIconsByType::Describe(Schema<RewardIconsByType>& schema) {
    schema.Field("m_icons", &RewardIconsByType::m_icons);
}

void RewardIcons::Describe(Schema<RewardIcons>& schema) { schema.Field("m_rewardIcons", &RewardIcons::m_rewardIcons); }

void RewardIcons::HideAll() {
    for (const RewardIconsByType& ofType : m_rewardIcons) {
        for (const Ref<SceneObject>& icon : ofType.m_icons) {
            // Slots may be empty, so that the others keep the index that equals their value.
            if (!icon) continue;
            icon->SetActive(false);
            ShowFrame(*icon, false);
        }
    }
}

void RewardIcons::SetIconVisible(TROPHY_REWARD_TYPE rewardType, int value, bool visible) {
    const Ref<SceneObject> icon = IconOf(rewardType, value);
    if (!icon) return;
    icon->SetActive(true);
    // The icon is switched on either way; the flag goes to its frame.
    ShowFrame(*icon, visible);
}

void RewardIcons::SetTextColor(TROPHY_REWARD_TYPE rewardType, int value, const Color& color) {
    const Ref<SceneObject> icon = IconOf(rewardType, value);
    if (!icon) return;
    if (const Ref<Text> text = icon->GetInChildren<Text>()) text->SetColor(color);
}

Ref<SceneObject> RewardIcons::IconOf(TROPHY_REWARD_TYPE rewardType, int value) const {
    // A negative type turns into a huge size_t, so this one check covers both ends.
    const auto type = static_cast<size_t>(rewardType);
    if (type >= m_rewardIcons.size()) return nullptr;
    const std::vector<Ref<SceneObject>>& icons = m_rewardIcons[type].m_icons;
    // With three icons, values 0 to 2 find one, while -1 and 3 give null.
    return value >= 0 && value < std::ssize(icons) ? icons[static_cast<size_t>(value)] : nullptr;
}

}  // namespace smudgery
