#pragma once

#include <memory>
#include <string>

#include "foundation/Broadcaster.h"

namespace smudgery {

class Player;

enum class BOOST_TYPE {
    IncreasePaint,
    IncreaseSpeed,
    ReduceSkillCooldown,
    BetterSkill,
    BetterBomb,
    BetterMissile,
    BetterMine,
    BetterSheep,
    BetterVirus
};

/// Payload of BOOST_OBTAINED and BOOST_LOST.
struct BoostEvent : BroadcastEventInfo {
    std::string m_boostName;
    int m_teamId = 0;
};

class Boost;
/// Shared between a team's batch and the HUD's icons.
using BoostPtr = std::shared_ptr<Boost>;

/// What a team gains from a totem, for as long as the totem stands.
class Boost {
public:
    static BoostPtr CreateBoost(BOOST_TYPE type);

    explicit Boost(std::string name = "Boost") : m_name(std::move(name)) {}
    virtual ~Boost() = default;

    void Init(int index, int treeIndex, int teamId, float modificator);
    const std::string& GetName() const { return m_name; }

    virtual void Apply(Player& /*player*/) const {}
    virtual void Remove(Player& /*player*/) const {}

    std::string m_name;
    /// The kind, as its position among the options; the HUD picks the icon by it.
    int m_optionIndex = 0;
    int m_treeIndex = 0;
    int m_teamId = 0;
    /// A percentage.
    float m_modificator = 1;

protected:
    float Share() const { return m_modificator / 100; }
};

}  // namespace smudgery
