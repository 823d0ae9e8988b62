/*
 * Puts skills to work in a running scene and checks what they do to the ground's paint, to other
 * players and to their user. A test spawns players for team 0 or 1, steers them or triggers a
 * skill, lets game time pass, then reads positions, stuns and the team of a tile, where -1 means
 * unpainted. Waits and distances are matched to the characters' speeds and skill durations, so a
 * change of tuning can fail a test whose logic still holds.
 */
#include "characters/CharacterTest.h"
#include "characters/companions/PlayerClone.h"
#include "characters/hazards/DestructibleWall.h"
#include "characters/projectiles/ArchMesh.h"
#include "characters/projectiles/Projectile.h"

namespace smudgery {
namespace {

using SkillTest = CharacterTest;

TEST_F(SkillTest, EveryKindHasATemplateAndChargesItsOwnWay) {
    using enum SKILL_TYPE;
    Player& owner = Spawn("Dasher", 0, {});
    for (int value = -1; value <= 15; ++value) {
        const auto type = static_cast<SKILL_TYPE>(value);
        // Skills charged by paint must be unavailable at zero tiles, the others ready at once. The
        // end values -1 and 15 must yield a usable skill too, one that charges by paint.
        const bool byPaint =
            value == -1 || value == 15 || type == Dash || type == SpeedUp || type == Jumper || type == Spinner;
        // The round before left 1000 tiles, which would make a paint-charged skill available at
        // once.
        owner.m_paintedTiles = 0;
        owner.SetSkill(type);
        // An assertion rather than an expectation, because the following lines dereference the
        // skill.
        ASSERT_TRUE(owner.skill()) << value;
        RunFrames();
        EXPECT_EQ(owner.skill()->IsAvailable(), !byPaint) << value;

        owner.m_paintedTiles = 1000;
        RunFrames();
        EXPECT_TRUE(owner.skill()->IsAvailable()) << value;
        EXPECT_GT(owner.skill()->GetAIRange(), 0) << value;
        owner.skill()->Object().DestroyNow();
    }
}

TEST_F(SkillTest, RammingSkillsPaintWiderAndBowlEnemiesOver) {
    float x = -10;
    for (const char* archetype : {"Dasher", "Speeder", "Spinner"}) {
        SCOPED_TRACE(archetype);
        // Each archetype gets its own lane, at x = -4, 2 and 8, away from the players of earlier
        // rounds.
        x += 6;
        Player& rammer = Spawn(archetype, 0, {x, 0, -11});
        Player& enemy = Spawn("Dasher", 1, {x + 0.5f, 0, -6});
        Steer(rammer, kForward);
        UseSkill(rammer);
        RunSeconds(0.4f);
        EXPECT_TRUE(rammer.IsInvincible());
        EXPECT_GT(Length(rammer.Speed()), rammer.Stats()->speed * 0.9f);
        EXPECT_GT(rammer.grassPainter()->scale(), rammer.Stats()->paintArea);
        RunSeconds(0.5f);
        Steer(rammer, {});
        EXPECT_TRUE(enemy.IsStunned());
        EXPECT_GT(Distance(enemy.GetPosition(), Vec3(x + 0.5f, 0, -6)), 1);

        // This wait must outlast the skill but not its cooldown, or the state would no longer read
        // COOLDOWN.
        RunSeconds(2);
        EXPECT_EQ(rammer.skill()->state(), Skill::State::COOLDOWN);
        EXPECT_EQ(rammer.grassPainter()->scale(), rammer.Stats()->paintArea);
        EXPECT_FALSE(rammer.IsInvincible() || rammer.m_dashEnabled || rammer.m_spinEnabled);
    }
}

TEST_F(SkillTest, TheJumperSlamsADiscOfPaint) {
    Player& jumper = Spawn("Jumper", 0, {});
    // The two enemies bracket the reach of the slam: 3 units away is stunned, 7 units away is not.
    Player& near = Spawn("Dasher", 1, {3, 0, 0});
    Player& far = Spawn("Dasher", 1, {-7, 0, 0});
    UseSkill(jumper);
    RunSeconds(0.8f);
    // At 0.8 seconds the jumper is still in the air and the tile 4 units off is bare, so the paint
    // found later comes from the landing, not the take-off.
    EXPECT_THAT(jumper.GetPosition(), IsNear(Vec3(0, 2.8f, 0), 0.6f));
    EXPECT_EQ(TeamAt({0, 0, -4}), -1);

    RunSeconds(0.7f);
    EXPECT_EQ(TeamAt({0, 0, -4}), 0);
    EXPECT_TRUE(near.IsStunned());
    EXPECT_FALSE(far.IsStunned() || jumper.skill()->isRunning());
}

TEST_F(SkillTest, AJumpEndsWithItsOwnersDeath) {
    Player& jumper = Spawn("Jumper", 0, {});
    UseSkill(jumper);
    RunFrames(3);
    jumper.OnDeath();
    RunSeconds(2.3f);
    // A jump cut short in the air must not leave the player hanging there.
    EXPECT_TRUE(jumper.grounded);
    EXPECT_FALSE(jumper.m_jumpingEnabled || jumper.skill()->isRunning());
}

TEST_F(SkillTest, TheShieldKeepsABombOffUntilItEnds) {
    Player& guardian = Spawn("Guardian", 0, {});
    Player& bomber = Spawn("Dasher", 1, {6, 0, 0});
    UseSkill(guardian);
    // The second bomb falls after the shield's full duration has passed. That it stuns proves the
    // throw is on target, so the first bomb was really kept off.
    for (const bool shielded : {true, false}) {
        Throw(bomber, SKILL_TYPE::Bomb);
        RunSeconds(1);
        EXPECT_EQ(guardian.IsStunned(), !shielded);
        RunSeconds(guardian.skill()->m_duration);
    }
}

TEST_F(SkillTest, DecoysPaintBesideTheirMasterWhileTheSkillRuns) {
    Player& trickster = Spawn("Trickster", 1, {0, 0, -10});
    UseSkill(trickster);
    Steer(trickster, kForward);
    RunSeconds(1);
    // The master runs along x = 0, so paint 2.2 units to either side is put down to the decoys.
    EXPECT_EQ(TeamAt({-2.2f, 0, -7}), 1);
    EXPECT_EQ(TeamAt({2.2f, 0, -7}), 1);
    EXPECT_EQ(Scene::FindAll<PlayerClone>().size(), 2u);
    trickster.OnDeath();
    RunSeconds(2.1f);
    EXPECT_EQ(Scene::FindAll<PlayerClone>().size(), 0u);
}

TEST_F(SkillTest, AWallBlocksUntilItIsRammedOrTimesOut) {
    Player& builder = Spawn("Builder", 0, {});
    Player& chaser = Spawn("Dasher", 1, {0, 0, -4});
    UseSkill(builder);
    Ref<DestructibleWall> wall = Scene::FindFirst<DestructibleWall>();
    EXPECT_THAT(wall->Object().Position(), IsNear(Vec3(0, 0, -2), 0.05f));
    Steer(chaser, kForward);
    RunSeconds(0.35f);
    EXPECT_LT(chaser.GetPosition().z, -2.5f);
    Steer(chaser, {});
    // The duration is read while the wall exists; afterwards the reference itself turns false,
    // which is how its end is seen.
    RunSeconds(wall->m_duration);
    EXPECT_FALSE(wall);

    // This time the chaser uses its dash against a new wall, and must get past z = -2, where the
    // first wall stood.
    UseSkill(builder);
    chaser.Object().SetPosition({0, 0, -6});
    Steer(chaser, kForward);
    UseSkill(chaser);
    RunSeconds(0.4f);
    EXPECT_FALSE(Scene::FindFirst<DestructibleWall>());
    EXPECT_GT(chaser.GetPosition().z, -2);
}

TEST_F(SkillTest, TheShooterNeverFiresAMissileThatIsSomeoneElses) {
    Player& shooter = Spawn("Shooter", 0, {-15, 0, -11});
    Player& rival = Spawn("Dasher", 1, {11, 0, -11});
    for (int round = 0; round < 4; ++round) {
        Throw(rival, SKILL_TYPE::Missile, kForward);
        UseSkill(shooter);
        std::vector<int> teams;
        for (const Ref<Projectile>& missile : Scene::FindAll<Projectile>()) teams.push_back(missile->teamId());
        // Both missiles are in flight at once, so the shooter's skill could pick up the rival's.
        // Exactly one for each team also shows that none is left over from the round before.
        EXPECT_THAT(teams, testing::UnorderedElementsAre(0, 1));
        RunSeconds(1.2f);
    }
    EXPECT_EQ(TeamAt({-15, 0, 1}), 0);
}

TEST_F(SkillTest, TheAxeHitsWhatIsInFrontAndStaysInTheHand) {
    const Tree& tree = GrowTree(1);
    const Vec3 place = kTreePlace - kForward * 2.5f;
    Player& owner = Spawn("Dasher", 1, place);
    Throw(owner, SKILL_TYPE::AxeItem);
    // The first swing gives the tree to team 1, so the later swing by team 0 has something to take
    // away: it returns the tree to -1 and does not claim it.
    EXPECT_EQ(tree.TeamId(), 1);
    owner.Object().DestroyNow();

    Player& feller = Spawn("Dasher", 0, place);
    // Both enemies stand about 2 units away, so it is direction and not reach that spares the one
    // behind. This one is 1.8 to the side and 1 ahead, about 61 degrees off forward.
    Player& ahead = Spawn("Dasher", 1, place + Vec3(1.8f, 0, 1));
    Player& behind = Spawn("Dasher", 1, place - kForward * 2.0f);
    Throw(feller, SKILL_TYPE::AxeItem);
    EXPECT_EQ(tree.TeamId(), -1);
    EXPECT_TRUE(ahead.IsStunned());
    EXPECT_FALSE(behind.IsStunned());
    // The sector that the swing shows covers the enemy that it hit at the side.
    const Vec3 toAhead = ahead.GetPosition() - feller.GetPosition();
    EXPECT_GE(feller.m_shootingArea->angle() / 2, Angle(feller.Object().Forward(), toAhead));
    RunSeconds(feller.item()->m_cooldown + 0.1f);
    EXPECT_TRUE(feller.item()->CanActivate());
}

}  // namespace
}  // namespace smudgery
