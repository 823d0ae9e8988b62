/*
 * Throws bombs, missiles, mines, virus clouds and sheep, lets the match run, and checks where they
 * came down, whom they stunned and what they painted. Landing does the waiting: it runs frames
 * until the projectile has gone off or come to rest. Spent projectiles go inactive into a pool to
 * be thrown again, so a plain search shows those in play while Search::All also finds the pooled
 * ones, and several tests check that a reused projectile carries nothing over. For lobbed items
 * the length of the aim is a share of their range, which explains the aims given.
 */
#include "arena/trees/TreeSkill.h"
#include "characters/CharacterTest.h"
#include "characters/companions/Sheep.h"
#include "characters/hazards/VirusArea.h"
#include "characters/hazards/VirusSystem.h"
#include "characters/projectiles/ArchMesh.h"
#include "characters/projectiles/Corpse.h"
#include "characters/projectiles/Projectile.h"
#include "characters/projectiles/Weapon.h"
#include "characters/skills/thrown/ThrownSkill.h"
#include "engine/assets/Assets.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace smudgery {
namespace {

class ProjectileTest : public CharacterTest {
protected:
    static std::vector<Ref<Projectile>> Projectiles() { return Scene::FindAll<Projectile>(); }

    /// Where the only projectile in the air ends.
    Vec3 Landing() {
        // Held as a Ref, since the position is still read after the projectile has gone inactive.
        // There must be one in play, or at() throws, and it must be one that ends.
        const Ref<Projectile> projectile = Projectiles().at(0);
        while (projectile->Object().IsActive() && !projectile->Stopped()) RunFrames();
        return projectile->Object().Position();
    }

    Player& m_thrower = Spawn("Dasher", 0, {0, 0, -4});
};

TEST_F(ProjectileTest, ABombLandsWhereItIsAimed) {
    Player& enemy = Spawn("Dasher", 1, {4.5f, 0, -2});
    Player& mate = Spawn("Dasher", 0, {4.5f, 0, -6});
    // Half of a bomb's range of 9 from x = 0 gives the 4.5 below. The two characters stand 2 to
    // either side of that point, so only their teams can tell their fates apart.
    Throw(m_thrower, SKILL_TYPE::Bomb, kRight * 0.5f);
    EXPECT_THAT(Landing(), IsNear(Vec3(4.5f, 0.25f, -4), 0.45f));
    EXPECT_EQ(TeamAt({6.5f, 0, -4}), 0);
    EXPECT_TRUE(enemy.IsStunned());
    EXPECT_FALSE(mate.IsStunned());
}

TEST_F(ProjectileTest, AnUnaimedBombPicksItsOwnTarget) {
    Throw(m_thrower, SKILL_TYPE::Bomb);
    EXPECT_THAT(Landing(), IsNear(Vec3(0, 0.25f, -3), 0.3f)) << "with no target: just ahead";

    const Tree& tree = GrowTree(1);
    Throw(m_thrower, SKILL_TYPE::Bomb);
    // From z = -4 the full 9 units end at 5.
    EXPECT_THAT(Landing(), IsNear(Vec3(0, 0.25f, 5), 0.8f)) << "with the tree out of reach: as far as it goes";

    m_thrower.Object().SetPosition({-6, 0, 6});
    const int hits = tree.remainingHits();
    Throw(m_thrower, SKILL_TYPE::Bomb);
    Landing();
    EXPECT_EQ(tree.remainingHits(), hits - 1);

    Player& nearer = Spawn("Dasher", 1, {-10, 0, 5});
    Throw(m_thrower, SKILL_TYPE::Bomb);
    Landing();
    EXPECT_TRUE(nearer.IsStunned());
}

TEST_F(ProjectileTest, AMissilePaintsAStripeAndHitsATree) {
    const Tree& tree = GrowTree(1);
    const int hits = tree.remainingHits();
    // The aim's length does not shorten a missile's flight: at 0.3 it still gets to the tree.
    Throw(m_thrower, SKILL_TYPE::Missile, kForward * 0.3f);
    Landing();
    for (float z = -3; z < 5; ++z) EXPECT_EQ(TeamAt({0, 0, z}), 0) << z;
    EXPECT_EQ(tree.remainingHits(), hits - 1);

    Throw(m_thrower, SKILL_TYPE::Missile, -kRight);
    EXPECT_THAT(Landing(), IsNear(Vec3(-14, 1, -4), 0.7f));
}

TEST_F(ProjectileTest, ATreesShieldStopsEnemyMissiles) {
    Grid().m_treeAreas[0].m_tree->m_fixedSkillType = TREE_SKILL_TYPE::DEFENSE;
    const Tree& tree = GrowTree(1);
    const int hits = tree.remainingHits();
    tree.m_skill->Activate();
    Throw(m_thrower, SKILL_TYPE::Missile, kForward);
    // The missile must end more than 3 short of the tree's centre, before it can do the tree any
    // harm.
    EXPECT_LT(Landing().z, kTreePlace.z - 3);
    EXPECT_EQ(tree.remainingHits(), hits);
}

TEST_F(ProjectileTest, AMineWaitsForAnEnemy) {
    Throw(m_thrower, SKILL_TYPE::Mine, kRight);
    const Vec3 place = Landing();
    EXPECT_THAT(place, IsNear(Vec3(7, 0, -4), 0.4f));
    Spawn("Dasher", 0, place);
    RunSeconds(1);
    ASSERT_EQ(Projectiles().size(), 1u);

    Player& enemy = Spawn("Dasher", 1, place + Vec3(0.6f, 0, -2));
    Steer(enemy, kForward);
    RunSeconds(0.7f);
    EXPECT_TRUE(enemy.IsStunned());
    EXPECT_EQ(TeamAt(place - kRight * 2.5f), 0);
    EXPECT_THAT(Projectiles(), testing::IsEmpty());
}

TEST_F(ProjectileTest, AMineThatADashSetsOffPaintsNothingButIsWholeAgainInItsPool) {
    Throw(m_thrower, SKILL_TYPE::Mine, kRight);
    const Vec3 place = Landing();
    // Kept here because Projectiles no longer lists the mine once it has gone off.
    const Ref<Projectile> mine = Projectiles().at(0);
    const int tiles = TilesOf(0);
    Player& dasher = Spawn("Dasher", 1, place - kForward * 4.0f);
    UseSkill(dasher);
    RunSeconds(0.5f);

    EXPECT_FALSE(mine->Object().IsActive() || dasher.IsStunned());
    EXPECT_EQ(TilesOf(0), tiles);
    // The flag must be on afterwards, or the mine would paint nothing when it is next taken from
    // the pool.
    EXPECT_TRUE(mine->m_explosionPaints);
}

TEST_F(ProjectileTest, AMineThatAnEnemyBombSetsOffFliesAndPaintsWhenItIsThrownAgain) {
    Throw(m_thrower, SKILL_TYPE::Mine, kRight);
    const Vec3 place = Landing();
    const Ref<Projectile> mine = Projectiles().at(0);
    Match().Explosion({.position = place, .radius = 1, .teamId = 1});
    ASSERT_FALSE(mine->Object().IsActive());
    EXPECT_EQ(TeamAt(place), -1);

    // The pool hands its mines out in turn.
    for (int throws = 0; !mine->Object().IsActive(); ++throws) {
        ASSERT_LT(throws, 4);
        // Puts the others out of play, so that the pool can go on to the next one until this same
        // mine comes round.
        for (const Ref<Projectile>& other : Projectiles()) other->Object().SetActive(false);
        RunFrames(2);
        Throw(m_thrower, SKILL_TYPE::Mine, -kRight);
    }
    EXPECT_THAT(Landing(), IsNear(Vec3(-7, 0, -4), 0.4f));
    mine->Explosion();
    EXPECT_EQ(TeamAt({-7, 0, -4}), 0);
}

TEST_F(ProjectileTest, BoostsNeverAccumulateNorStayOnAPooledProjectile) {
    auto& item = static_cast<ThrownSkill&>(Give(m_thrower, SKILL_TYPE::Bomb));
    const Ref<Projectile> bomb = item.projectile();
    const float radius = bomb->m_explosionRadius;
    m_thrower.m_boostBombPaintStun = 0.5f;
    item.ApplyBoost();
    item.ApplyBoost();
    // Applied twice, a boost of 0.5 must give 1.5 times the radius, not 2 or 2.25 times.
    EXPECT_FLOAT_EQ(bomb->m_explosionRadius, radius * 1.5f);

    UseItem(m_thrower, kRight);
    Landing();
    for (const Ref<Projectile>& pooled : Scene::FindAll<Projectile>(Search::All)) {
        if (pooled->Object().Name() == "PF_Bomb") {
            EXPECT_EQ(pooled->m_explosionRadius, radius);
        }
    }
}

TEST_F(ProjectileTest, ThrowsThatMissTheLevelGoBackToTheirPool) {
    m_thrower.Object().SetPosition({-15, 0, 0});
    for (int i = 0; i < 6; ++i) {
        Throw(m_thrower, SKILL_TYPE::Bomb, -kRight);
        RunSeconds(1.6f);
        ASSERT_THAT(Projectiles(), testing::IsEmpty());
    }
    // Six throws may not have made more than two projectiles in all, pooled ones included, so the
    // lost ones were reused.
    EXPECT_LE(Scene::FindAll<Projectile>(Search::All).size(), 2u);
}

TEST_F(ProjectileTest, AVirusCloudInfectsOnlyEnemiesAndFades) {
    Player& royale = Spawn("Dasher", 3, {-8, 0, 0});
    Player& mate = Spawn("Dasher", 3, {-8, 0, 4});
    Player& enemy = Spawn("Dasher", 0, {-6.5f, 0, 6});
    Throw(royale, SKILL_TYPE::Virus, kForward * 0.7f);
    RunSeconds(1);
    EXPECT_TRUE(VirusSystem::Instance->IsPlayerInfected(enemy));
    EXPECT_FALSE(VirusSystem::Instance->IsPlayerInfected(mate));
    EXPECT_TRUE(Scene::FindFirst<VirusArea>());
    RunSeconds(4.6f);
    EXPECT_FALSE(Scene::FindFirst<VirusArea>());
}

TEST_F(ProjectileTest, TheSheepGrazesThenChargesAndBursts) {
    Player& enemy = Spawn("Dasher", 1, {-8, 0, 3});
    Grid().GrassExplosion({6, 0, 3}, 1, 1, -1);
    // 0.7 of a sheep's range of 8 is the 5.6 below; the enemy's paint at (6, 0, 3) gives it
    // something to graze.
    Throw(m_thrower, SKILL_TYPE::Sheep, kRight * 0.7f);
    const Ref<Sheep> sheep = Scene::FindFirst<Sheep>();
    EXPECT_EQ(sheep->state(), Sheep::State::FLYING);
    RunSeconds(0.8f);
    EXPECT_THAT(sheep->Object().Position(), IsNear(Vec3(5.6f, 0, -4), 1));

    EXPECT_EQ(TeamAt({2.5f, 0, -4}), -1) << "it paints nothing in the air";

    RunSeconds(3);
    EXPECT_EQ(TeamAt({6, 0, 3}), 0);
    for (int frame = 0; sheep && frame < 90; ++frame) RunFrames();
    EXPECT_FALSE(sheep);
    EXPECT_TRUE(enemy.IsStunned());
    EXPECT_TRUE(Scene::FindFirst<Corpse>());
    RunSeconds(1.5f);
    EXPECT_FALSE(Scene::FindFirst<Corpse>());
}

TEST_F(ProjectileTest, AHeapOfBombsMinesAndASheepGoesOffTogether) {
    // Both teams' throws are aimed at the origin, where neither stands.
    Player& rival = Spawn("Dasher", 1, {0, 0, 4});
    // Keeps the blasts from stunning the throwers, who have a second round to throw.
    m_thrower.Invincibility(100);
    rival.Invincibility(100);
    // The offset is divided by the item's range to make an aim: a mine of range 7 sent 3.3 forward
    // from z = -4 lands at -0.7, and the rival's from 4 at 0.7.
    const auto throwFromBothSides = [&](SKILL_TYPE item, float range, float aside) {
        Throw(m_thrower, item, Vec3(aside, 0, 3.3f) / range);
        Throw(rival, item, Vec3(aside, 0, -3.3f) / range);
    };
    for (int round = 0; round < 2; ++round) {
        for (const float aside : {-1.2f, 0.0f, 1.2f}) throwFromBothSides(SKILL_TYPE::Mine, 7, aside);
        Throw(m_thrower, SKILL_TYPE::Sheep, Vec3(2.4f, 0, 4) / 8.0f);
        RunSeconds(0.3f);
        for (const float aside : {-1.0f, 1.0f}) throwFromBothSides(SKILL_TYPE::Bomb, 9, aside);
        // Six mines and four bombs; the sheep is not among them. One that had gone off early would
        // be missing here.
        ASSERT_EQ(Projectiles().size(), 10u);

        Sheep& sheep = *Scene::FindFirst<Sheep>();
        // Moves the sheep into the middle of the heap, so that its blast sets off the rest.
        sheep.Object().SetPosition({});
        sheep.Explode();
        RunSeconds(1.5f);
        EXPECT_THAT(Projectiles(), testing::IsEmpty());
        EXPECT_FALSE(Scene::FindFirst<Sheep>());
        EXPECT_GT(TilesOf(0) + TilesOf(1), 40);
    }
}

TEST_F(ProjectileTest, AWeaponFiresEvenBurstsAndReloads) {
    WriteAsset("templates/Gun.yaml", R"(
Weapon: {m_bullet: "@Projectiles/PF_Pellet", m_burst: 3, m_spreadX: 10, m_uniformSpread: true, m_shootingArea: Aim,
         m_explosionArea: Blast}
children: {Aim: {base: Skills/Previews/Sector}, Blast: {base: Skills/Previews/Sector}}
)");
    Weapon& gun = *Assets::Template("Gun")->Instantiate(m_thrower.Object()).Get<Weapon>();
    m_thrower.m_currentWeapon = gun;
    Player& enemy = Spawn("Dasher", 1, {0, 0, 4});

    // A burst of 3 spread evenly over 10 degrees to either side gives -10, 0 and 10.
    m_thrower.Shoot(0, 0.5f);
    std::vector<int> angles;
    for (const Ref<Projectile>& pellet : Projectiles())
        angles.push_back(RoundToInt(SignedAngle(kForward, pellet->speed(), kUp)));
    EXPECT_THAT(angles, testing::UnorderedElementsAre(-10, 0, 10));
    RunSeconds(0.5f);
    EXPECT_TRUE(enemy.IsStunned());

    m_thrower.Shoot(1, 0);
    m_thrower.Shoot(1, 0);
    EXPECT_EQ(gun.numLoadedRounds(), 0);
    RunSeconds(0.6f);
    EXPECT_EQ(gun.numLoadedRounds(), 1);

    gun.ShowAim(true, 0, 1);
    const Bounds sector = ComponentOn<MeshRenderer>("Aim").mesh->LocalBounds();
    // The sector reaches 10 ahead and, at 10 degrees to the side, 10 * sin(10 degrees) = 1.74
    // across.
    EXPECT_THAT(sector.max, IsNear(Vec3(10 * std::sin(10 * kDegToRad), 0, 10), 0.01f));
    EXPECT_FALSE(ObjectNamed("Aim").Parent()->FindChild("Blast")->IsActive());
}

TEST_F(ProjectileTest, AWeaponWhoseBulletFailedToLoadNeverFires) {
    // The bracket is never closed, so the bullet's file cannot be parsed, and the error points to
    // its second line, where the text ends. The gun itself loads, but has nothing to fire.
    WriteAsset("templates/Projectiles/PF_Pellet.yaml", "Projectile: {m_stun: [\n");
    WriteAsset("templates/Gun.yaml", "Weapon: {m_bullet: \"@Projectiles/PF_Pellet\"}");
    Weapon& gun = *Assets::Template("Gun")->Instantiate(m_thrower.Object()).Get<Weapon>();
    m_thrower.m_currentWeapon = gun;
    RunFrames(2);
    m_thrower.Shoot(0, 0.5f);
    RunSeconds(0.5f);
    EXPECT_FALSE(gun.CanShoot());
    EXPECT_THAT(Projectiles(), testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("templates/Projectiles/PF_Pellet.yaml:2:")));
}

}  // namespace
}  // namespace smudgery
