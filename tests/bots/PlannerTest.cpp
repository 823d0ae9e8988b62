/*
 * Checks plan search over worlds of true-or-false facts. Add puts a Step with its cost, needs and
 * effects on an object of its own and registers it; Find searches from the start facts to the goal
 * facts and leaves the result in plan and cost. Both fields last between the searches of a test,
 * which shows what a failed search leaves alone.
 */
#include "bots/actions/GoapAction.h"
#include "bots/planning/GoapPlanner.h"
#include "support/EngineTest.h"

namespace smudgery {
namespace {

using Facts = std::vector<std::pair<int, bool>>;
enum Fact { KEY, DOOR, GOLD };

GoapWorld WorldOf(const Facts& facts) {
    GoapWorld world;
    for (const auto& [key, value] : facts) world.SetValue(key, value);
    return world;
}

/// Is done on the spot, unless it is given a place.
struct Step : GoapAction {
    Step(int cost, const Facts& needs, const Facts& gives) {
        m_minCost = cost;
        m_needsInRange = false;
        m_preconditions = WorldOf(needs);
        m_effects = WorldOf(gives);
    }

    void PlaceAt(const Vec3& position) {
        m_needsInRange = true;
        m_target = SceneObject::Create("Place");
        m_target->SetPosition(position);
    }
};

class PlannerTest : public EngineTest {
protected:
    Step& Add(int cost, const Facts& needs, const Facts& gives) {
        Step& step = SceneObject::Create("Step").Add<Step>(cost, needs, gives);
        planner.AddAction(step);
        return step;
    }

    bool Find(const Facts& start, const Facts& goal) {
        return planner.FindPlan(WorldOf(start), WorldOf(goal), plan, cost);
    }

    GoapPlanner planner;
    GoapPlanner::Plan plan;
    int cost = -1;
};

TEST(GoapWorldTest, AnAbsentFactIsNeitherTrueNorFalse) {
    const GoapWorld world = WorldOf({{KEY, true}, {DOOR, false}});
    EXPECT_TRUE(world.Fulfills({}));
    EXPECT_TRUE(world.Fulfills(WorldOf({{DOOR, false}})));
    EXPECT_FALSE(world.Fulfills(WorldOf({{KEY, true}, {DOOR, true}})));
    EXPECT_FALSE(world.Fulfills(WorldOf({{GOLD, false}})));
}

TEST_F(PlannerTest, ACheaperWayToAWaitingActionReplacesTheFirst) {
    Step& ride = Add(1, {}, {{KEY, true}});
    ride.PlaceAt({10, 0, 0});
    ride.m_moveCost = 0;
    // Digging from the start costs 2 + 10 = 12, as the 10.9 units count as 10 whole ones. The ride
    // costs 1 and moves for free, and the 0.9 left then counts as 0, so the pair costs 1 + 2 = 3.
    // Digging needs nothing that the ride gives; the shorter way is the whole gain.
    Step& dig = Add(2, {}, {{GOLD, true}});
    dig.PlaceAt({10.9f, 0, 0});

    ASSERT_TRUE(Find({}, {{GOLD, true}}));
    EXPECT_EQ(plan, (GoapPlanner::Plan{ride, dig}));
    EXPECT_EQ(cost, 3);

    ride.SetEnabled(false);
    ASSERT_TRUE(Find({}, {{GOLD, true}}));
    EXPECT_EQ(plan, GoapPlanner::Plan{dig});
    EXPECT_EQ(cost, 12);
}

TEST_F(PlannerTest, ChainsPreconditionsAndBreaksTiesForTheLaterAction) {
    Step& open = Add(1, {{KEY, true}}, {{DOOR, true}});
    Step& borrow = Add(2, {}, {{KEY, true}});
    Step& steal = Add(2, {}, {{KEY, true}});
    ASSERT_TRUE(Find({}, {{DOOR, true}}));
    EXPECT_EQ(plan, (GoapPlanner::Plan{steal, open}));

    planner.RemoveAction(steal);
    const size_t worlds = planner.PooledWorlds();
    // Even searches ask for gold, which no action gives, and leave the plan as it was. The last
    // one, 49, asks for the door.
    for (int search = 0; search < 50; ++search) Find({}, {{search % 2 ? DOOR : GOLD, true}});
    EXPECT_EQ(plan, (GoapPlanner::Plan{borrow, open}));
    EXPECT_EQ(planner.PooledWorlds(), worlds);
}

TEST_F(PlannerTest, AGoalOutOfReachKeepsThePathAndOneThatHoldsEmptiesIt) {
    plan = {Add(1, {{KEY, false}}, {{GOLD, true}})};
    // The action needs the key to be false, and a start that lacks the fact doesn't meet that.
    EXPECT_FALSE(Find({}, {{GOLD, true}}));
    EXPECT_EQ(plan.size(), 1u);
    EXPECT_EQ(cost, 0);

    EXPECT_TRUE(Find({{GOLD, true}}, {{GOLD, true}}));
    EXPECT_TRUE(plan.empty());
}

}  // namespace
}  // namespace smudgery
