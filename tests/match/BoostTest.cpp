/*
 * Checks how captured trees turn into boosts for a team's characters. The first test goes through
 * a running match, where captures reach each team's batch by way of BoostManager. The others build
 * a batch by hand, which lets them choose the mode, the size of the offer and the modifiers. Stats
 * are compared as whole snapshots taken before and after.
 */
#include <set>

#include "characters/skills/Skill.h"
#include "match/boosts/BoostManager.h"
#include "support/MatchTest.h"

namespace smudgery {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class BoostTest : public MatchTest {
protected:
    BoostTest() { StartMatch("TheFort_PaintMode"); }

    static const BoostTeamBatch& Batch(int team) { return BoostManager::instance->BatchOf(team); }

    /// Everything that a boost can change about a character.
    static std::vector<float> Strengths(const Player& player) {
        // Speed has to stay first, since a test below reads it as element 0. The nine entries also
        // correspond to the nine modifiers used there, each of which must change one.
        return {player.m_currentSpeed,       player.skill()->m_cooldown,  player.m_boostWalkPaint,
                player.m_boostSkillPaint,    player.m_boostBombPaintStun, player.m_boostMissilePaintStun,
                player.m_boostMinePaintStun, player.m_boostSheepSpeed,    player.m_boostVirusRadiusSpeed};
    }
};

TEST_F(BoostTest, TwoCapturesInOneFrameEachReachTheirOwnTeamAndGoWithTheirTotem) {
    const std::vector<float> plain = Strengths(Enemy());
    // Tree 0 goes to team 1 and tree 1 to team 0, so a mix-up between the two would show in the
    // tree index of team 0's offer.
    Conquer(0, 1, TREE_SKILL_TYPE::DEFENSE);
    Conquer(1, 0, TREE_SKILL_TYPE::DEFENSE);
    RunSeconds(0.9f);
    // The boost arrives about a second after the capture: nothing has changed after 0.9 seconds,
    // and it is there after 1.1.
    EXPECT_EQ(Strengths(Enemy()), plain);
    RunSeconds(0.2f);
    EXPECT_NE(Strengths(Enemy()), plain) << "it reaches a bot that was spawned after the scene started";
    ASSERT_THAT(Batch(0).Offer(), SizeIs(2));
    EXPECT_EQ(Batch(0).Offer()[0]->m_treeIndex, 1);

    Grid().CleanTree(0, true);
    Grid().CleanTree(1, true);
    RunSeconds(1.1f);
    EXPECT_EQ(Strengths(Enemy()), plain);
    EXPECT_THAT(Batch(0).Offer(), IsEmpty());
    EXPECT_THAT(Batch(0).Applied(), IsEmpty());
}

TEST_F(BoostTest, OffersQueueUpAndShrinkToWhatIsLeft) {
    const std::vector<float> plain = Strengths(Human());
    BoostTeamBatch batch(0, BOOST_MODE::SELECT, 2, std::vector<BoostModificator>(9, {.value = 20}));
    batch.AddPlayer(Human());
    // Eleven trees ask for boosts while there are only nine kinds, so the last two requests can
    // never be met.
    for (int tree = 0; tree < 11; ++tree) batch.ActivateBoost(tree);

    std::set<std::string> names;
    for (int tree = 0; tree < 9; ++tree) {
        // Two boosts are offered until eight have been applied; then a single kind is left to
        // offer.
        ASSERT_THAT(batch.Offer(), SizeIs(tree < 8 ? 2 : 1));
        EXPECT_EQ(batch.Offer()[0]->m_treeIndex, tree);
        names.insert(batch.Offer()[0]->GetName());
        batch.ApplyBoost(batch.Offer()[0]);
    }
    EXPECT_THAT(names, SizeIs(9));
    EXPECT_THAT(batch.Offer(), IsEmpty());
    EXPECT_THAT(Strengths(Human()), testing::Pointwise(testing::Ne(), plain));
    // A value of 20 means 20 percent more, hence the factor of 1.2.
    EXPECT_FLOAT_EQ(Human().m_currentSpeed, plain[0] * 1.2f);

    // Trees 9 and 10 never yielded a boost, and removing theirs must do no harm. The snapshot is
    // compared exactly, so the old values have to return without rounding drift.
    for (int tree = 0; tree < 11; ++tree) batch.RemoveBoost(tree);
    EXPECT_EQ(Strengths(Human()), plain);
}

TEST_F(BoostTest, ATeamThatIsDealtItsBoostsGetsEachKindOnceAndThenNothing) {
    BoostTeamBatch batch(1, BOOST_MODE::AUTO, 2, std::vector<BoostModificator>(9));
    for (int tree = 0; tree < 11; ++tree) batch.ActivateBoost(tree);
    std::set<int> kinds;
    // Nine applied boosts with nine different kinds mean that none was dealt twice.
    for (const BoostPtr& boost : batch.Applied()) kinds.insert(boost->m_optionIndex);
    EXPECT_THAT(batch.Applied(), SizeIs(9));
    EXPECT_THAT(kinds, SizeIs(9));
}

}  // namespace
}  // namespace smudgery
