/*
 * Checks how a character gets, holds, uses and loses items: the random draw, the slot in hand with
 * the two saved ones behind it, and the paint bucket. The bucket goes into the hand and moves the
 * others back. What it paints is taken from its store, so tests set painted tiles against the
 * paint that is left. When it leaves the hand by a throw, a stun or the drop skill, it turns up as
 * an ItemBucket on the ground. Draw works on the player's fields directly, and the player
 * remembers its last draw, so the order of the lottery checks matters.
 */
#include "app/InstanceManager.h"
#include "characters/CharacterTest.h"
#include "characters/projectiles/ProjectileBucket.h"
#include "characters/skills/thrown/SkillBucket.h"
#include "engine/animation/Animator.h"
#include "engine/render/renderers/Renderer.h"
#include "match/pickups/BucketSpawnSystem.h"
#include "match/pickups/ItemBucket.h"

namespace smudgery {
namespace {

using testing::ElementsAre;
using enum SKILL_TYPE;

class PlayerItemsTest : public CharacterTest {
protected:
    /// The names of the items that so many draws give, each used up before the next.
    std::vector<std::string> Draw(std::vector<ItemProbability> odds, int count) {
        // A copy, so that the match keeps its own odds while this player gets the new ones.
        PlayerStatsCasual stats = Match().GetPlayerStats(0);
        stats.m_itemProbabilities = std::move(odds);
        stats.m_axeProbability = stats.m_axeProbabilityCatchUp = 1;
        m_player.SetStats(stats);
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            m_player.AddRandomItem(false);
            // Taken out by hand, so that the next draw finds a free slot; the skill's object goes
            // at once rather than piling up.
            const Ref<Skill> item = std::exchange(m_player.m_item, nullptr);
            names.push_back(item ? item->GetName() : "");
            if (item) item->Object().DestroyNow();
        }
        return names;
    }

    std::vector<std::string> Slots() const {
        std::vector<std::string> names;
        for (const Ref<Skill>& item : {m_player.item(), m_player.savedItems()[0], m_player.savedItems()[1]}) {
            names.push_back(item ? item->GetName() : "");
        }
        return names;
    }

    static std::vector<Ref<ItemBucket>> BucketsOnTheGround() { return Scene::FindAll<ItemBucket>(); }

    Player& m_player = Spawn("Dasher", 0, {});
};

TEST_F(PlayerItemsTest, TheLotteryRepeatsItselfOnlyWhenItMust) {
    EXPECT_THAT(Draw({{Bomb, 1}, {Mine, 0}}, 3), ElementsAre("Bomb", "Bomb", "Bomb"));
    // Draws are remembered across calls: the line before ended on a bomb, so the mine must come
    // first in spite of its tiny weight, and from then on the two alternate.
    EXPECT_THAT(Draw({{Bomb, 1000}, {Mine, 0.001f}}, 3), ElementsAre("Mine", "Bomb", "Mine"));
    EXPECT_THAT(Draw({}, 1), ElementsAre(""));
    EXPECT_THAT(Draw({{Bomb, 0}}, 1), ElementsAre(""));
}

TEST_F(PlayerItemsTest, TheAxeIsDrawnOnlyAgainstAnEnemyTree) {
    const std::vector<ItemProbability> odds{{Bomb, 1}, {Mine, 1}};
    EXPECT_EQ(std::ranges::count(Draw(odds, 30), "Axe"), 0);
    // After an axe another item must follow, and after another item the axe has 2 of the 3
    // remaining parts. Its share p is then (1 - p) * 2/3, which gives 0.4, or 80 of 200 draws.
    GrowTree(1);
    // With a weight of 2 against 1 and 1, and never twice running, it comes up two times in five.
    EXPECT_NEAR(std::ranges::count(Draw(odds, 200), "Axe"), 80, 12);
}

TEST_F(PlayerItemsTest, ALotteryMatchRefillsWithACooldown) {
    Throw(m_player, Bomb, kRight);
    EXPECT_FALSE(m_player.item());
    EXPECT_EQ(m_player.numItemsUsed(), 1);

    Match().m_useLotteryButtons = true;
    RunFrames();
    UseItem(m_player, kRight);
    EXPECT_EQ(m_player.numItemsUsed(), 1);
    RunSeconds(Match().GetPlayerStats(0).m_lotteryItemCooldown);
    EXPECT_TRUE(m_player.item()->CanActivate());
}

TEST_F(PlayerItemsTest, LettingGoOfAnAimThrowsUnlessItWasCancelled) {
    Give(m_player, Bomb);
    APlayerInputController& input = *m_player.inputController;
    // The first aim is too short and throws nothing, the second throws, so the use count, compared
    // with a bool, is 0 and then 1.
    for (const float aim : {0.05f, 0.5f}) {
        input.m_aimDirectionX = aim;
        input.m_aimPressed = true;
        RunFrames();
        EXPECT_EQ(m_player.Object().FindChild("BlastArea")->IsActive(), aim > 0.1f);
        input.m_aimPressed = false;
        RunFrames(3);
        EXPECT_EQ(m_player.numItemsUsed(), aim > 0.1f);
        EXPECT_FALSE(m_player.Object().FindChild("BlastArea")->IsActive());
    }
}

TEST_F(PlayerItemsTest, ABucketPushesTheItemsAsideUntilItIsEmpty) {
    Give(m_player, Bomb);
    m_player.EquipPainBucket(6, 10);
    EXPECT_TRUE(m_player.HasEmptyItemSlot());
    Give(m_player, Mine);
    EXPECT_FALSE(m_player.HasEmptyItemSlot());
    EXPECT_THAT(Slots(), ElementsAre("Bucket", "Bomb", "Mine"));
    EXPECT_FALSE(m_player.savedItems()[0].As<HandItemSkill>()->handObject()->IsActive());

    Match().m_gamemode = GameMode::PAINT_BUCKET;
    const int before = TilesOf(0);
    Steer(m_player, kRight);
    RunSeconds(1.2f);
    // Each tile costs 1 of the 6 units of paint, and the empty bucket then gives the hand back to
    // the bomb.
    EXPECT_EQ(TilesOf(0), before + 6);
    EXPECT_THAT(Slots(), ElementsAre("Bomb", "Mine", ""));
    EXPECT_TRUE(m_player.item().As<HandItemSkill>()->handObject()->IsActive());
    EXPECT_FALSE(m_player.BucketEquipped() || m_player.HasEmptyItemSlot());
}

TEST_F(PlayerItemsTest, DecoysPaintOutOfTheirMastersBucket) {
    Match().m_gamemode = GameMode::PAINT_BUCKET;
    Player& trickster = Spawn("Trickster", 1, {0, 0, -10});
    trickster.EquipPainBucket(100, 100);
    RunFrames(2);
    const float total = trickster.item().As<SkillBucket>()->m_paintRemaining + static_cast<float>(TilesOf(1));
    UseSkill(trickster);
    Steer(trickster, kForward);
    RunSeconds(0.6f);
    // The trickster itself runs along x = 0, so this tile beside its way is a decoy's work.
    EXPECT_EQ(TeamAt({2.2f, 0, -9}), 1);
    EXPECT_EQ(trickster.item().As<SkillBucket>()->m_paintRemaining + static_cast<float>(TilesOf(1)), total);
}

TEST_F(PlayerItemsTest, WhatItHoldsBlinksWithIt) {
    const Renderer& bomb = *static_cast<HandItemSkill&>(Give(m_player, Bomb)).handObject()->Get<Renderer>();
    const Renderer& torso = *m_player.m_animator->Object().GetInChildren<Renderer>();
    m_player.Invincibility(0.5f);
    int hidden = 0;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        ASSERT_EQ(bomb.IsEnabled(), torso.IsEnabled());
        hidden += !torso.IsEnabled();
    }
    // Without this the comparison above would also pass if nothing ever blinked.
    EXPECT_GT(hidden, 0);
    EXPECT_TRUE(torso.IsEnabled());
}

TEST_F(PlayerItemsTest, TheDropSkillLeavesTheBucketBehind) {
    m_player.SetSkill(Axe);
    m_player.EquipPainBucket(4, 10);
    UseSkill(m_player);
    ASSERT_EQ(BucketsOnTheGround().size(), 1u);
    EXPECT_THAT(BucketsOnTheGround()[0]->Object().Position(), IsNear(Vec3(0, 1, -2), 0.2f));
}

TEST_F(PlayerItemsTest, AStunDropsTheBucketWithItsPaint) {
    m_player.DropPaintBucket({});
    EXPECT_THAT(BucketsOnTheGround(), testing::IsEmpty());

    m_player.EquipPainBucket(4, 10);
    RunFrames();
    m_player.Stun(1);
    EXPECT_FALSE(m_player.BucketEquipped());
    ASSERT_EQ(BucketsOnTheGround().size(), 1u);
    EXPECT_EQ(BucketsOnTheGround()[0]->m_paintRemaining, 4);
    // Counted on the player who lost the bucket.
    EXPECT_EQ(m_player.numBucketsStolen(), 1);
}

TEST_F(PlayerItemsTest, InTheBucketModeOnlyAThrownBucketPaints) {
    Match().m_gamemode = GameMode::PAINT_BUCKET;
    const int before = TilesOf(0);
    Throw(m_player, Bomb, -kRight);
    RunSeconds(1.2f);
    EXPECT_EQ(TilesOf(0), before);

    m_player.EquipPainBucket(100, 100);
    RunFrames();
    UseItem(m_player, kRight);
    // Counts the buckets in flight, so it is 1 after the throw and 0 once the bucket has landed.
    EXPECT_EQ(ProjectileBucket::s_itemsOnScene, 1);
    EXPECT_TRUE(ProjectileBucket::SearchClosest({}));
    RunSeconds(1.2f);
    EXPECT_EQ(ProjectileBucket::s_itemsOnScene, 0);
    EXPECT_GT(TilesOf(0), before + 10);
    ASSERT_EQ(BucketsOnTheGround().size(), 1u);
    EXPECT_EQ(BucketsOnTheGround()[0]->m_paintRemaining, static_cast<float>(100 - (TilesOf(0) - before)));
}

}  // namespace
}  // namespace smudgery
