#pragma once

#include "arena/GrassBrushes.h"
#include "arena/GrassManager.h"
#include "arena/trees/Tree.h"
#include "characters/Player.h"
#include "characters/input/APlayerInputController.h"
#include "characters/skills/Skill.h"
#include "match/GameManager.h"
#include "support/GameTest.h"

namespace smudgery {

/// A match under way in the fixture scene "CharacterYard", with the game's own templates. Paint doesn't spread there.
class CharacterTest : public GameTest {
protected:
    static constexpr Vec3 kTreePlace{0, 0, 9};
    static constexpr Vec3 kMudPlace{-12, 0, -9};
    /// The near face of the wall on the right. The other three sides are open edges.
    static constexpr float kWallX = 12;

    CharacterTest();

    static GameManager& Match() { return *GameManager::instance; }
    static GrassManager& Grid() { return *GrassManager::instance; }

    /// A character that stands on the ground there, facing +z, and whose input the test writes.
    Player& Spawn(std::string_view archetype, int team, const Vec3& position);
    /// A zero direction lets go.
    static void Steer(Player& player, const Vec3& direction);
    /// Charges the archetype's skill and presses it.
    void UseSkill(Player& player);
    /// Hands over a ready item.
    Skill& Give(Player& player, SKILL_TYPE item);
    /// A zero aim is a tap.
    void UseItem(Player& player, const Vec3& aim = {});
    void Throw(Player& player, SKILL_TYPE item, const Vec3& aim = {});

    /// Paints the tree area and lets its totem grow, with a skill that stays idle.
    Tree& GrowTree(int team);
    static int TeamAt(const Vec3& position) { return Grid().GetTeamIdOnPatch(position); }
    static int TilesOf(int team);
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, expected) <= tolerance;
}

}  // namespace smudgery
