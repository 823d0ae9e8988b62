#pragma once

#include <string>
#include <vector>

#include "characters/skills/SkillType.h"

namespace smudgery {

template <class T>
class Schema;

enum class PLAYER_WEIGHT { LIGHT, HEAVY };

struct ItemProbability {
    static void Describe(Schema<ItemProbability>& schema);

    SKILL_TYPE m_item = SKILL_TYPE::Dash;
    /// A relative weight.
    float m_probability = 0;
};

/// How a character runs, paints and pushes.
struct PlayerStats {
    static void Describe(Schema<PlayerStats>& schema);
    virtual ~PlayerStats() = default;

    /// Also the name of the archetype's view in a PlayerRenderSet.
    std::string name;
    float speed = 10;
    float paintArea = 1;
    PLAYER_WEIGHT weight = PLAYER_WEIGHT::LIGHT;
};

/// An archetype: statistics with a skill and the odds of the item lottery.
struct PlayerStatsCasual : PlayerStats {
    static void Describe(Schema<PlayerStatsCasual>& schema);

    SKILL_TYPE skilltype = SKILL_TYPE::Dash;
    std::vector<ItemProbability> m_itemProbabilities;
    float m_lotteryItemCooldown = 5;
    /// The axe's weight while the opposing team owns a tree, and what each tree of its lead adds to that.
    float m_axeProbability = 1;
    float m_axeProbabilityCatchUp = 1;
    int m_trophiesToUnlock = 0;
};

}  // namespace smudgery
