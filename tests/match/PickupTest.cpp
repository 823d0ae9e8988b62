/*
 * Plays matches and checks that buckets, boxes and axes are spawned, taken and replaced as their
 * spawn systems are set up. A test starts a match, often with overrides for those systems, then
 * moves Human or a pickup by hand and lets frames or seconds pass before it looks for the effect.
 * The checks read the systems' lists of spawned items and the static s_itemsOnScene counters.
 * Several waits are set just above a configured cooldown, so the two must be changed together.
 */
#include <functional>

#include "app/InstanceManager.h"
#include "characters/input/APlayerInputController.h"
#include "match/pickups/AxeSpawnSystem.h"
#include "match/pickups/BucketSpawnSystem.h"
#include "match/pickups/ItemBucket.h"
#include "match/pickups/ItemSpawnSystem.h"
#include "support/MatchTest.h"

namespace smudgery {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class PickupTest : public MatchTest {
protected:
    static BucketSpawnSystem& Buckets() { return *InstanceManager::Instance()->m_itemBucketSystem; }
    static ItemSpawnSystem& Boxes() { return *InstanceManager::Instance()->m_itemBoxSystem; }
    static AxeSpawnSystem& Axes() { return *InstanceManager::Instance()->m_itemAxeSystem; }

    // The pickup is read only before the frames run, so it may be destroyed by being taken. The
    // height is set to 0 whatever the pickup's own height is.
    void WalkOnto(const SceneObject& pickup) {
        Human().Object().SetPosition(WithY(pickup.Position(), 0));
        RunFrames(3);
    }

    // The event is cleared after the frames, so that later ones don't find the tap still set.
    void TapItem() {
        Human().inputController->m_aimTapEvent = true;
        RunFrames();
        Human().inputController->m_aimTapEvent = false;
    }

    // Needs a bucket in play, as at(0) throws on an empty list. The count drops once the frames
    // have dealt with the fall.
    void LoseABucket() {
        Buckets().SpawnedItems().at(0)->SetPosition({0, -20, 0});
        RunFrames(2);
    }
};

TEST_F(PickupTest, BucketsInPlayFollowTheSchedule) {
    // The three limits are expected in turn: 2 at the start, 3 with the timer at half the
    // duration, 1 at a quarter.
    StartMatch("TheFort_Bucket_2vs2", "Buckets/BucketSpawnSystem: {m_maxItems: [2, 3, 1], m_itemCooldown: 1}");
    EXPECT_EQ(ItemBucket::s_itemsOnScene, 2);
    LoseABucket();
    EXPECT_EQ(ItemBucket::s_itemsOnScene, 1);
    RunSeconds(1.1f);
    EXPECT_EQ(ItemBucket::s_itemsOnScene, 2);

    Match().m_gameTimer = Match().m_gameDuration / 2;
    RunFrames(2);
    EXPECT_EQ(ItemBucket::s_itemsOnScene, 3);

    Match().m_gameTimer = Match().m_gameDuration / 4;
    // A lower limit takes nothing away by itself. From 3 buckets the losses leave 2, then 1, with
    // no replacement; the third leaves 0, which is below the limit of 1, so one comes back.
    for (const int left : {2, 1, 1}) {
        RunFrames();
        LoseABucket();
        RunSeconds(1.1f);
        EXPECT_EQ(ItemBucket::s_itemsOnScene, left);
    }
}

TEST_F(PickupTest, ABucketWaitsForAFreePointAndKeepsItsPaintWhenDropped) {
    // Two are allowed but there is one point, so the second bucket can come only when the first is
    // taken.
    StartMatch("TheFort_Bucket_2vs2", "Buckets/BucketSpawnSystem: {m_maxItems: [2], m_spawnPoints: [Bucket1]}");
    ASSERT_THAT(Buckets().SpawnedItems(), SizeIs(1));
    WalkOnto(*Buckets().SpawnedItems()[0]);
    EXPECT_TRUE(Human().BucketEquipped());
    RunSeconds(0.5f);
    EXPECT_THAT(Buckets().SpawnedItems(), SizeIs(1)) << "the second came, and a carrier leaves it alone";

    for (int fresh = 0; fresh < 3; ++fresh) {
        Buckets().ForceSpawnItem({0, 0, static_cast<float>(2 * fresh)}, 7);
        RunFrames(2);
        EXPECT_EQ(Buckets().SpawnedItems().back()->Get<ItemBucket>()->m_paintRemaining, 7);
    }
}

TEST_F(PickupTest, ABucketThatCantBeThrownLeavesTheHandAndAnotherComes) {
    // The list is never closed, so the template can't be parsed, and the error is expected on its
    // second line.
    WriteAsset("templates/Projectiles/PF_Bucket.yaml", "Projectile: {m_stun: [\n");
    StartMatch("TheFort_Bucket_2vs2", "Buckets/BucketSpawnSystem: {m_maxItems: [1], m_itemCooldown: 1}");
    WalkOnto(*Buckets().SpawnedItems().at(0));
    EXPECT_FALSE(Human().BucketEquipped());
    EXPECT_EQ(Human().numBucketsEquipped(), 1);
    // Off the spot, so that the next bucket isn't taken as it appears.
    Human().Object().SetPosition({});
    RunSeconds(1.1f);
    EXPECT_EQ(ItemBucket::s_itemsOnScene, 1) << "another lies on the ground";
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("templates/Projectiles/PF_Bucket.yaml:2:")));
}

TEST_F(PickupTest, WhoeverWakesUpOnABucketTakesIt) {
    StartMatch("TheFort_Bucket_2vs2");
    Human().Stun(1);
    WalkOnto(*Buckets().SpawnedItems()[0]);
    EXPECT_FALSE(Human().BucketEquipped());
    // Outlasts the stun. Human hasn't moved, so lying on the bucket must be enough to take it.
    RunSeconds(1.2f);
    EXPECT_TRUE(Human().BucketEquipped());
}

TEST_F(PickupTest, HoweverACarriedBucketEndsExactlyOneIsLeftInPlay) {
    struct Case {
        const char* name;
        float paint;
        std::function<void()> fate;
    };
    const auto throwOverTheEdge = [&] {
        Human().Object().SetPosition({60, 0, 0});
        TapItem();
    };
    const auto throwAndDie = [&] {
        TapItem();
        Human().OnDeath();
    };
    const auto walkOn = [] { Human().Object().SetPosition({0, 0, -4}); };
    const std::vector<Case> cases{
        {"spent", 1, walkOn},
        {"dropped", 500, [] { Human().Stun(10); }},
        {"lost with its carrier", 500, [] { Human().OnDeath(); }},
        {"thrown empty", 20, [&] { TapItem(); }},
        {"thrown with paint to spare", 500, [&] { TapItem(); }},
        {"thrown by one who dies", 500, throwAndDie},
        {"thrown over the edge", 500, throwOverTheEdge},
    };
    for (const Case& each : cases) {
        StartMatch("TheFort_Bucket_2vs2", "Buckets/BucketSpawnSystem: {m_maxItems: [1], m_itemCooldown: 0.5}");
        Human().inputController->SetEnabled(false);
        Buckets().SpawnedItems().at(0)->Get<ItemBucket>()->SetRemainingPaint(each.paint);
        WalkOnto(*Buckets().SpawnedItems()[0]);
        // Otherwise the replacement could be picked up too, and the hand wouldn't be empty at the
        // end.
        Human().m_canPickUpItems = false;
        each.fate();
        // Eight cooldowns of 0.5, so a surplus bucket would have time to show as well.
        RunSeconds(4);
        EXPECT_FALSE(Human().BucketEquipped()) << each.name;
        EXPECT_EQ(ItemBucket::s_itemsOnScene, 1) << each.name;
    }
}

TEST_F(PickupTest, BoxesAppearOnlyInTheirModeAndComeBackAfterTheyAreTaken) {
    StartMatch("TheFort_PaintMode");
    EXPECT_EQ(ItemBox::s_itemsOnScene, 0);

    StartMatch("Tutorial4_BoxItems", "ItemBoxes/ItemSpawnSystem: {m_maxItems: 99, m_itemCooldown: 2}");
    const int boxes = ItemBox::s_itemsOnScene;
    EXPECT_FALSE(Human().item());
    // The list is read anew each time, as a taken box leaves it. The third box goes too, though
    // Human can't keep it.
    for (int taken = 0; taken < 3; ++taken) WalkOnto(*Boxes().SpawnedItems().at(0));
    EXPECT_EQ(Human().numItemsCollected(), 2) << "the third found no room";
    EXPECT_EQ(ItemBox::s_itemsOnScene, boxes - 3);

    Human().Object().SetPosition(Human().m_initialPosition);
    // One cooldown of 2 brings all three back, so they don't wait for one another.
    RunSeconds(2.1f);
    EXPECT_EQ(ItemBox::s_itemsOnScene, boxes);
}

TEST_F(PickupTest, AnAxeComesToTheTrailingSideOnceATotemStandsAndFreesItsPoint) {
    StartMatch("TheFort_PaintMode",
               "Match/GameManager: {m_useLotteryButtons: false}, "
               "Axes/AxeSpawnSystem: {m_maxItems: 2, m_greenTeamSpawnPoints: [Green1]}");
    RunSeconds(1);
    EXPECT_THAT(Axes().SpawnedItems(), IsEmpty());

    Conquer(0, 1, TREE_SKILL_TYPE::DEFENSE);
    RunFrames(2);
    ASSERT_THAT(Axes().SpawnedItems(), SizeIs(1));
    // A copy of the reference, as the list changes when the axe is taken; it tests false once the
    // object is gone.
    const Ref<SceneObject> first = Axes().SpawnedItems()[0];
    EXPECT_EQ(first->Parent()->Name(), "Green1");

    WalkOnto(*first);
    EXPECT_FALSE(first);
    // Human still stands on the point, so the second axe is collected as soon as it appears.
    RunFrames(3);
    EXPECT_EQ(Human().numItemsCollected(), 2) << "the waiting axe took the freed point";

    Axes().ForceSpawnItem(Human().GetPosition());
    RunFrames(3);
    EXPECT_THAT(Axes().SpawnedItems(), SizeIs(1)) << "there is no room for a third";
}

}  // namespace
}  // namespace smudgery
