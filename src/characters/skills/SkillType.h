#pragma once

namespace smudgery {

/// The kinds of archetype skills and items; Skill::CreateSkill knows the template of each.
enum class SKILL_TYPE {
    Dash,
    AIClones,
    Shield,
    Mine,
    Walls,
    SpeedUp,
    Missile,
    Virus,
    Bomb,
    Jumper,
    Spinner,
    Sheep,
    Axe,
    AxeItem,
    BucketItem
};

/// Whether a skill recharges as seconds pass or as its owner paints.
enum class SKILL_CHARGE_MODE { TIME, PAINT };

}  // namespace smudgery
