/*
 * Sets off explosions in a bucket match and checks their effect on characters, built objects,
 * buckets and mines. Each test fills in just the explosion fields that it is about. Most results
 * are read right after the call, without running a frame, so they show what an explosion does at
 * once.
 */
#include "app/InstanceManager.h"
#include "characters/projectiles/Projectile.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "match/pickups/BucketSpawnSystem.h"
#include "support/MatchTest.h"

namespace smudgery {
namespace {

class ExplosionTest : public MatchTest {
protected:
    ExplosionTest() { StartMatch("TheFort_Bucket_2vs2"); }

    static SceneObject& Place(const char* path, const Vec3& position) {
        return Assets::Template(path)->Instantiate(position, {});
    }
};

TEST_F(ExplosionTest, EachOfAFramesExplosionsPushesAnEnemyButOnlyTheFirstStunsIt) {
    const ExplosionInfo blast{.position = Enemy().GetPosition(), .radius = 100, .stun = 1, .pushforce = 5, .teamId = 0};
    Match().Explosion(blast);
    Match().Explosion(blast);
    EXPECT_FALSE(Human().IsStunned());
    EXPECT_EQ(Enemy().numOfTimesStunned(), 1);
    // The blast is centred on the enemy itself and pushes it straight up, 5 + 5 = 10. The stun, by
    // contrast, was counted once.
    EXPECT_EQ(Enemy().externalForce, kUp * 10.0f);

    RunFrames();
    const Vec3 before = Enemy().externalForce;
    Match().Explosion(blast);
    EXPECT_EQ(Enemy().externalForce, before) << "from the next frame on it is invincible";
}

TEST_F(ExplosionTest, BreaksBuiltWallsAndPelletsButNotTheLevel) {
    // Taken before the wall and the pellet are placed: a higher count afterwards means that one of
    // them survived, a lower one that the level lost something.
    const size_t colliders = Scene::FindAll<Collider>().size();
    Place("Hazards/PF_Wall", {0, 0, -4});
    Place("Projectiles/PF_Pellet", {0, 3, 0});
    Match().Explosion({.radius = 100});
    EXPECT_EQ(Scene::FindAll<Collider>().size(), colliders);
}

TEST_F(ExplosionTest, KicksABucketAwayWithHalfItsForce) {
    const SceneObject& bucket = *InstanceManager::Instance()->m_itemBucketSystem->SpawnedItems().at(0);
    const RigidBody& body = *bucket.Get<RigidBody>();
    const Vec3 before = body.Velocity();
    // The blast sits two to the left of the bucket and one above it. The bucket still gains speed
    // purely to the right, so the height plays no part, and 10 becomes 5.
    Match().Explosion({.position = bucket.Position() + Vec3(-2, 1, 0), .radius = 3, .pushforce = 10});
    EXPECT_LT(Distance(body.Velocity() - before, kRight * 5.0f), 0.01f);
}

TEST_F(ExplosionTest, AnInstantOneSetsOffMinesAtOnceAndOnlyItsOwnTeamsPaint) {
    for (const int team : {0, 1}) {
        // The mines lie 8 to either side, both within the radius of 9. Both must go off, but only
        // the one of the exploding team may leave paint.
        Place("Projectiles/PF_Mine", {team == 0 ? -8 : 8, 0, 0}).Get<Projectile>()->m_teamId = team;
    }
    Match().Explosion({.radius = 9, .teamId = 0});
    EXPECT_THAT(Scene::FindAll<Projectile>(), testing::IsEmpty());
    EXPECT_GT(TilesOf(0), 10);
    EXPECT_EQ(TilesOf(1), 0);
}

}  // namespace
}  // namespace smudgery
