/*
 * Plays skills and items through posted key events in a real match and checks their effect on
 * tiles, enemy and totem. Start picks the archetype, empties the board and lines the human up with
 * one enemy; the test then presses a key and watches frame by frame, since a stun or a gain in
 * tiles can pass quickly. The expected results are rows of two tables. Item tests also grow an
 * enemy totem behind the enemy, which has to come after Start has wiped the tiles.
 */
#include "characters/hazards/DestructibleWall.h"
#include "characters/hazards/VirusSystem.h"
#include "characters/projectiles/Projectile.h"
#include "characters/skills/Skill.h"
#include "engine/audio/Audio.h"
#include "engine/core/Enum.h"
#include "engine/input/InputSystem.h"
#include "support/MatchTest.h"

namespace smudgery {
namespace {

/// Every skill and item, pressed by the human's keys in the open lane south of the fort's middle tree area.
class FortTest : public MatchTest {
protected:
    static constexpr int kHumans = 0;
    static constexpr int kEnemies = 1;

    /// The human has no item, and faces north with the only enemy that far ahead. All else is unpainted.
    void Start(const std::string& archetype, const Vec3& place, float gap) {
        // Written before the match starts, because the human's character comes from the profile;
        // the assertion below confirms it.
        Profile().m_selectedCharacter = archetype;
        StartMatch("TheFort_PaintMode", "Match/GameManager: {m_useLotteryButtons: false}");
        ASSERT_EQ(Human().Stats()->name, archetype);
        Match().m_enemies.at(1)->Object().SetActive(false);
        DealTiles({});
        Human().Object().SetPosition(place);
        Human().SetWantedDirection(kForward);
        Enemy().Object().SetPosition(place + kForward * gap);
        RunSeconds(0.5f);
    }

    void Hold(Key key, bool held) {
        using enum InputEvent::Kind;
        Service<InputSystem>().Post({.kind = held ? KeyDown : KeyUp, .key = key});
        RunFrames();
    }
    void Press(Key key) {
        // Down and up each get a frame, so the game sees them apart.
        for (const bool held : {true, false}) Hold(key, held);
        RunFrames(2);
    }

    template <class Condition>
    bool Within(float seconds, Condition holds) {
        for (; seconds > 0 && !holds(); seconds -= kFrame) RunFrames();
        return holds();
    }

    static bool Sounded(const char* id) { return std::ranges::count(Audio::PlayedInScene(), id) > 0; }
    static bool IsOurs(const Vec3& position) { return Grid().GetTeamIdOnPatch(position) == kHumans; }
};

struct SkillCase {
    const char* archetype;
    const char* sound;
    bool runs;
    bool stuns;
    /// A place, from the start, that walking alone leaves unpainted.
    std::optional<Vec3> paints;
};

class FortSkillTest : public FortTest, public testing::WithParamInterface<SkillCase> {};

TEST_P(FortSkillTest, ActsAndRecharges) {
    const SkillCase& expected = GetParam();
    // Places in the table are offsets from here: the Dasher's (-1.6, 0, 6) is looked up at (-1.5,
    // 0, -7.4).
    const Vec3 start(0.1f, 0, -13.4f);
    Start(expected.archetype, start, 4.5f);
    const Skill& skill = *Human().skill();
    Press(Key::Space);
    ASSERT_FALSE(skill.IsAvailable());
    Hold(Key::Up, expected.runs);

    // A row without a place counts as painted from the start, which also keeps the empty optional
    // from being read in the loop.
    bool painted = !expected.paints;
    bool stunned = false;
    for (int frame = 0; frame < 45; ++frame) {
        RunFrames();
        // Looked at early, before paint has had the time to spread there by itself.
        if (frame < 15 || !expected.runs) painted = painted || IsOurs(start + *expected.paints);
        // Kept once seen, as a stun may end before the 45 frames do.
        stunned = stunned || Enemy().IsStunned();
    }
    Hold(Key::Up, false);
    EXPECT_TRUE(painted);
    EXPECT_EQ(stunned, expected.stuns);
    EXPECT_TRUE(Sounded(expected.sound));
    EXPECT_EQ(static_cast<bool>(Scene::FindFirst<DestructibleWall>()), skill.GetName() == "Walls");

    ASSERT_TRUE(Within(5, [&] { return !skill.isRunning(); }));
    EXPECT_FALSE(Human().IsInvincible());
    // With this painted count set by hand, the cooldown plus 0.1 seconds has to be enough to
    // recharge.
    Human().m_paintedTiles = 1000;
    EXPECT_TRUE(Within(skill.m_cooldown + 0.1f, [&] { return skill.IsAvailable(); }));
}

// Archetypes name the tests, so they must be unique. An empty place skips the check for paint.
INSTANTIATE_TEST_SUITE_P(, FortSkillTest,
                         testing::Values(SkillCase{"Dasher", "character_dasher_skill", false, true, Vec3(-1.6f, 0, 6)},
                                         SkillCase{"Speeder", "character_speeder_skill", true, true, Vec3(1.4f, 0, 3)},
                                         SkillCase{"Spinner", "character_spinner_skill", true, true, Vec3(-1.6f, 0, 3)},
                                         SkillCase{"Jumper", "character_jumper_freeze_skill", false, true,
                                                   Vec3(4.4f, 0, 0)},
                                         SkillCase{"Guardian", "shield", true, false, {}},
                                         SkillCase{"Trickster", "decoys", true, false, Vec3(2.4f, 0, 1)},
                                         SkillCase{"Builder", "build", true, false, {}},
                                         SkillCase{"Shooter", "item_missile_flying", false, true, Vec3(0, 0, 4)}),
                         [](const auto& row) { return row.param.archetype; });

struct ItemCase {
    enum class Totem { Spared, Hit, Felled };

    SKILL_TYPE item;
    /// From the human to the totem. The enemy stands between them.
    float distance;
    bool stuns;
    bool paints;
    Totem totem;
};

class FortItemTest : public FortTest, public testing::WithParamInterface<ItemCase> {
protected:
    /// An enemy totem in the middle of the fort, whose skill stays idle.
    Tree& GrowMiddleTotem() {
        const auto& areas = Grid().m_treeAreas;
        // The area whose totem is nearest to the world's origin is the middle one; Conquer takes
        // its index.
        const auto middle = std::ranges::min_element(
            areas, {}, [](const TreeArea& area) { return Length(area.m_tree->Object().Position()); });
        Tree& tree = Conquer(static_cast<int>(middle - areas.begin()), kEnemies);
        Grid().CheckTreeAreas(-1);
        tree.StopAllRoutines();
        return tree;
    }

    void Give(SKILL_TYPE item) {
        // A bucket is equipped by a call of its own and doesn't go through AddItem.
        if (item == SKILL_TYPE::BucketItem) {
            Human().EquipPainBucket(100, 100);
        } else {
            Human().AddItem(item, false);
        }
        RunFrames(3);
    }
};

TEST_P(FortItemTest, ATapActsOnTilesEnemyAndTotem) {
    const ItemCase& expected = GetParam();
    // Puts the enemy 1.6 units short of the origin whatever the distance: for 8, the human is at z
    // -8, the gap is 6.4 and the enemy is at -1.6.
    Start("Dasher", -kForward * expected.distance, expected.distance - 1.6f);
    const Tree& tree = GrowMiddleTotem();
    const int hits = tree.remainingHits();
    Give(expected.item);
    Press(Key::Enter);
    // The mine gets a second on the ground, and then the enemy is brought to 1.02 units in front
    // of the human.
    if (expected.item == SKILL_TYPE::Mine) {
        RunSeconds(1);
        Enemy().Object().SetPosition(Human().GetPosition() + kForward * 1.02f);
    }

    int tiles = TilesOf(kHumans);
    int largestGain = 0;
    // Within asks this after each frame, and it has a side effect: it keeps the largest rise in
    // tiles between two calls. Rows without a stun wait for an infection instead.
    const auto struck = [&] {
        largestGain = std::max(largestGain, TilesOf(kHumans) - std::exchange(tiles, TilesOf(kHumans)));
        return expected.stuns ? Enemy().IsStunned() : VirusSystem::Instance->IsPlayerInfected(Enemy());
    };
    EXPECT_TRUE(Within(7, struck));
    EXPECT_EQ(largestGain > 0, expected.paints);

    RunFrames(3);
    using enum ItemCase::Totem;
    // The team is looked at first, since a felled totem is no longer the enemy's, whatever hits it
    // has left.
    EXPECT_EQ(tree.TeamId() != kEnemies ? Felled : tree.remainingHits() < hits ? Hit : Spared, expected.totem);
    // The axe stays in hand after a use; the other items are used up.
    EXPECT_EQ(static_cast<bool>(Human().item()), expected.item == SKILL_TYPE::AxeItem);
    EXPECT_THAT(Scene::FindAll<Projectile>(), testing::IsEmpty());
}

using enum SKILL_TYPE;
using enum ItemCase::Totem;

INSTANTIATE_TEST_SUITE_P(, FortItemTest,
                         testing::Values(ItemCase{Bomb, 8, true, true, Hit}, ItemCase{Mine, 4, true, true, Hit},
                                         ItemCase{Missile, 8, true, true, Hit}, ItemCase{Virus, 8, false, true, Spared},
                                         ItemCase{Sheep, 8, true, true, Hit},
                                         ItemCase{AxeItem, 3.2f, true, false, Felled},
                                         ItemCase{BucketItem, 8, true, true, Hit}),
                         [](const auto& row) { return std::string(EnumName(row.param.item)); });

}  // namespace
}  // namespace smudgery
