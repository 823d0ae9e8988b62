/*
 * Changes fields of a single character when its team gains or loses a boost, and builds the boost
 * objects by type. Apply() takes its strength from Share(), so Init() has to set the percentage
 * before a boost is applied. Remove() writes a base value back instead of reversing the
 * arithmetic, so a boost remembers nothing about a character and one object can serve a whole
 * team. ItemBoost covers the boosts for held items, which differ only in the item class, the field
 * and the name.
 */
#include "match/boosts/Boost.h"

#include "characters/Player.h"
#include "characters/skills/thrown/SkillBomb.h"
#include "characters/skills/thrown/SkillMine.h"
#include "characters/skills/thrown/SkillMissile.h"
#include "characters/skills/thrown/SkillPlayerObject.h"

namespace smudgery {
namespace {

class BoostIncreasePaint : public Boost {
public:
    BoostIncreasePaint() : Boost("+ PAINT") {}
    void Apply(Player& player) const override { Set(player, Share()); }
    void Remove(Player& player) const override { Set(player, 0); }

private:
    static void Set(Player& player, float share) {
        player.m_boostWalkPaint = share;
        player.RestoreWalkPaintArea();
    }
};

class BoostIncreaseSpeed : public Boost {
public:
    BoostIncreaseSpeed() : Boost("+ SPEED") {}
    // A share of the current speed: at 25 percent, 8 becomes 10. A second Apply() would build on
    // the 10.
    void Apply(Player& player) const override { player.m_currentSpeed += player.m_currentSpeed * Share(); }
    void Remove(Player& player) const override { player.m_currentSpeed = player.Stats()->speed; }
};

class BoostReduceSkillCooldown : public Boost {
public:
    BoostReduceSkillCooldown() : Boost("- SKILL COOLDOWN") {}
    void Apply(Player& player) const override {
        // At 30 percent, 10 becomes 7; the floor of 0 keeps a percentage above 100 from giving a
        // negative cooldown.
        if (const auto skill = player.skill()) skill->m_cooldown = std::max(0.0f, skill->m_cooldown * (1 - Share()));
    }
    void Remove(Player& player) const override {
        if (const auto skill = player.skill()) skill->m_cooldown = skill->m_initialCooldown;
    }
};

class BoostBetterSkill : public Boost {
public:
    BoostBetterSkill() : Boost("BETTER SKILL") {}
    void Apply(Player& player) const override { player.m_boostSkillPaint = Share(); }
    void Remove(Player& player) const override { player.m_boostSkillPaint = 0; }
};

/// Sets one of the character's boost fields, and has the items of one class that it holds take the new value.
template <class Item, float Player::*Field>
class ItemBoost : public Boost {
public:
    using Boost::Boost;
    void Apply(Player& player) const override { Set(player, Share()); }
    void Remove(Player& player) const override { Set(player, 0); }

private:
    static void Set(Player& player, float share) {
        player.*Field = share;
        Refresh(player.item());
        // Saved items are refreshed along with the current one, or they could come into use with
        // the old value.
        for (const Ref<Skill>& saved : player.savedItems()) Refresh(saved);
    }
    static void Refresh(Ref<Skill> item) {
        // Bomb and virus boosts both match SkillBomb, so either one refreshes the same items, each
        // having written its own field.
        if (item.As<Item>()) item->ApplyBoost();
    }
};

using BoostBetterBomb = ItemBoost<SkillBomb, &Player::m_boostBombPaintStun>;
using BoostBetterMissile = ItemBoost<SkillMissile, &Player::m_boostMissilePaintStun>;
using BoostBetterMine = ItemBoost<SkillMine, &Player::m_boostMinePaintStun>;
using BoostBetterSheep = ItemBoost<SkillPlayerObject, &Player::m_boostSheepSpeed>;
using BoostBetterVirus = ItemBoost<SkillBomb, &Player::m_boostVirusRadiusSpeed>;

}  // namespace

BoostPtr Boost::CreateBoost(BOOST_TYPE type) {
    switch (type) {
        case BOOST_TYPE::IncreaseSpeed: return std::make_shared<BoostIncreaseSpeed>();
        case BOOST_TYPE::ReduceSkillCooldown: return std::make_shared<BoostReduceSkillCooldown>();
        case BOOST_TYPE::BetterSkill: return std::make_shared<BoostBetterSkill>();
        case BOOST_TYPE::BetterBomb: return std::make_shared<BoostBetterBomb>("BETTER BOMB");
        case BOOST_TYPE::BetterMissile: return std::make_shared<BoostBetterMissile>("BETTER MISSILE");
        case BOOST_TYPE::BetterMine: return std::make_shared<BoostBetterMine>("BETTER MINE");
        case BOOST_TYPE::BetterSheep: return std::make_shared<BoostBetterSheep>("BETTER SHEEP");
        case BOOST_TYPE::BetterVirus: return std::make_shared<BoostBetterVirus>("BETTER VIRUS");
        // Leaves the switch for the return below, which also catches a value outside the enum.
        case BOOST_TYPE::IncreasePaint: break;
    }
    return std::make_shared<BoostIncreasePaint>();
}

void Boost::Init(int index, int treeIndex, int teamId, float modificator) {
    m_optionIndex = index;
    m_treeIndex = treeIndex;
    m_teamId = teamId;
    m_modificator = modificator;
}

}  // namespace smudgery
