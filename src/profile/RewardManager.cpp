/*
 * Builds the trophy road by joining the variant's definitions and order list on their ids, then
 * answers lookups from that vector and the claimed ids in the profile. Until OnCreate has run, or
 * when the variant has no scheme, the road is empty and lookups find nothing. No unlock state is
 * cached here: the profile is asked again for each answer, and only the finished flag is written
 * back to it.
 */
#include "profile/RewardManager.h"

#include "foundation/Singletons.h"
#include "profile/ABTestingData.h"
#include "profile/ProfileManager.h"

namespace smudgery {
namespace {

using enum TROPHY_REWARD_TYPE;

/// Where item boxes are the main mode, there is no such mode left to unlock.
void RemoveItemBoxReward(RewardsDataScheme& scheme) {
    auto& [definitions, order] = scheme;
    const auto definition = std::find_if(definitions.rbegin(), definitions.rend(), [](const RewardDefinition& d) {
        return d.m_type == GAMEMODE && d.m_value == static_cast<int>(GameMode::BOX_ITEMS);
    });
    if (definition == definitions.rend()) return;
    const auto entry = std::ranges::find(order.rbegin(), order.rend(), definition->m_id, &RewardOrder::m_id);
    // A reverse iterator's base() lies one past its element: with ids 4, 7, 9 and 7 found, it
    // points at 9, and std::prev steps back to 7.
    if (entry != order.rend()) order.erase(std::prev(entry.base()));
    definitions.erase(std::prev(definition.base()));
}

bool HasClaimed(const Reward& reward) { return ProfileManager::Profile().HasClaimedReward(reward.m_id); }

template <class Test>
const Reward* FirstOf(const std::vector<Reward>& rewards, const Test& test) {
    const auto found = std::ranges::find_if(rewards, test);
    return found == rewards.end() ? nullptr : &*found;
}

}  // namespace

RewardManager& RewardManager::instance() { return PersistentInstance(m_instance, "RewardManager"); }

void RewardManager::OnCreate() {
    const ABTestingData& abTesting = ABTestingData::Load();
    if (!abTesting.GetRerawdsDataScheme()) return;
    // A copy, so that dropping the item box reward leaves the loaded data as it was.
    RewardsDataScheme scheme = *abTesting.GetRerawdsDataScheme();
    if (abTesting.ItemBoxIsMainMode()) RemoveItemBoxReward(scheme);

    for (const RewardOrder& entry : scheme.rewardOrder) {
        for (const RewardDefinition& definition : scheme.rewardDefinitions) {
            // The order list decides position and threshold: with order 5 at 100, 2 at 250 and
            // definitions 2, 5, the road is 5, then 2. An id found in just one list gives no
            // reward.
            if (definition.m_id != entry.m_id) continue;
            m_rewards.push_back({entry.m_id, definition.m_type, definition.m_value, entry.m_treshold});
        }
    }
}

// This and NumColorsUnlocked walk the road, not the claimed ids, among which some may be repeated or unknown.
void RewardManager::CheckTrophyRoadFinished() {
    // back() is undefined on an empty road and all_of would be true, so the flag keeps its value.
    if (m_rewards.empty()) return;
    PlayerProfile& profile = ProfileManager::Profile();
    // Nothing here sorts the road, so its last threshold is taken as the highest.
    profile.m_trophyroadFinished =
        profile.m_trophies >= m_rewards.back().m_treshold && std::ranges::all_of(m_rewards, HasClaimed);
}

int RewardManager::NumColorsUnlocked() const {
    return static_cast<int>(
        std::ranges::count_if(m_rewards, [](const Reward& r) { return r.m_type == COLOR && HasClaimed(r); }));
}

const Reward* RewardManager::GetRewardById(int id) const {
    return FirstOf(m_rewards, [&](const Reward& r) { return r.m_id == id; });
}

const Reward* RewardManager::GetFirstPendingReward() const {
    const int trophies = ProfileManager::Profile().m_trophies;
    return FirstOf(m_rewards, [&](const Reward& r) { return trophies >= r.m_treshold && !HasClaimed(r); });
}

int RewardManager::GetRewardTreshold(TROPHY_REWARD_TYPE type, int value) const {
    const Reward* reward = type == SKILL || type == GAMEMODE ? Find(type, value) : nullptr;
    return reward ? reward->m_treshold : 0;
}

int RewardManager::GetRewardId(TROPHY_REWARD_TYPE type, int value) const {
    const Reward* reward = type == SKILL ? Find(type, value) : nullptr;
    return reward ? reward->m_id : -1;
}

bool RewardManager::IsGameModeUnlock(GameMode gameMode) const {
    if (gameMode == GameMode::BOX_ITEMS && ABTestingData::Load().ItemBoxIsMainMode()) return false;
    return gameMode == GameMode::PAINT || IsClaimed(GAMEMODE, static_cast<int>(gameMode));
}

bool RewardManager::IsColorUnlock(int colorPaintIndex) const {
    return colorPaintIndex == 0 || IsClaimed(COLOR, colorPaintIndex);
}

const Reward* RewardManager::Find(TROPHY_REWARD_TYPE type, int value) const {
    return FirstOf(m_rewards, [&](const Reward& r) { return r.m_type == type && r.m_value == value; });
}

bool RewardManager::IsClaimed(TROPHY_REWARD_TYPE type, int value) const {
    // The claim is tested inside the search, so if two rewards give the same thing, claiming
    // either is enough; Find would stop at the first.
    return FirstOf(m_rewards, [&](const Reward& r) { return r.m_type == type && r.m_value == value && HasClaimed(r); });
}

}  // namespace smudgery
