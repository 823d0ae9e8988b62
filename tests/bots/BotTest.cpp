/*
 * Runs bots in real matches and checks how they choose goals, plan, fetch and act. Spawn writes a
 * character template whose brain is a piece of YAML, instantiates it on team 1 and runs frames, so
 * a test gets a bot that has already begun to think. The tests then move players, wipe tiles or
 * set state by hand and let time pass. Some of the state they look at, such as the count of
 * running plans, is static and shared by the bots. The last test examines the match's own
 * templates instead.
 */
#include <set>

#include "arena/GrassBrushes.h"
#include "bots/GoapAgent.h"
#include "bots/actions/GoapCutTree.h"
#include "bots/actions/GoapFillTree.h"
#include "bots/actions/GoapFollow.h"
#include "bots/actions/GoapPaint.h"
#include "bots/actions/GoapPickUps.h"
#include "bots/actions/GoapUseItem.h"
#include "bots/actions/GoapUseSkill.h"
#include "bots/goals/Goals.h"
#include "characters/hazards/VirusSystem.h"
#include "characters/skills/Skill.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Schema.h"
#include "engine/core/Enum.h"
#include "support/MatchTest.h"

namespace smudgery {
namespace {

const std::string kPaints = "GoalPaint: {m_priority: 9, m_checkCooldown: false}, GoapPaint: {}";
/// Its plans end in their first frame.
const std::string kFidgets =
    "GoalFollow: {m_checkCooldown: false, m_maxAllowedTime: 0}, GoapFollow: {m_targetType: NONE}";

class BotTest : public MatchTest {
protected:
    /// A Dasher of the enemy team with those goals and actions, which has had its first frame.
    GoapAgent& Spawn(const std::string& brain, const Vec3& position = {0, 0, 6}) {
        // The running number gives each call its own template, so bots with different brains can
        // share a match.
        const std::string name = "Bot" + std::to_string(++m_spawned);
        WriteAsset("templates/" + name + ".yaml",
                   "{base: Characters/Character, Player: {m_teamId: 1, inputController: .}, LedgeGuard: {m_grip: 6},"
                   " GoapAgent: {m_minItemCooldown: 0, m_maxItemCooldown: 0}, " +
                       brain + "}");
        SceneObject& bot = Assets::Template(name)->Instantiate(position, {});
        bot.Get<Player>()->SetArchetype(Match().GetPlayerStats(0));
        RunFrames();
        return *bot.Get<GoapAgent>();
    }

    static Player& Body(const GoapAgent& agent) { return *agent.Get<Player>(); }

    template <class Condition>
    bool RunUntil(const Condition& holds, float seconds = 10) {
        // Tests the condition before each frame, so one that already holds costs no time. After
        // the limit it is asked once more, which lets the last frame still count.
        for (; !holds() && seconds > 0; seconds -= kFrame) RunFrames();
        return holds();
    }

private:
    int m_spawned = 0;
};

TEST_F(BotTest, TakesTheFirstPriorityThatHasAPlanAndRestsItWhenTimeIsUp) {
    StartMatch("TheFort_PaintMode");
    // Stunning comes first by priority but no action here leads to it, so following at 1 is the
    // first goal with a plan, and painting at 9 waits behind it.
    GoapAgent& bot = Spawn(kPaints + ", GoalStunPlayer: {m_priority: 0}, GoapFollow: {m_targetType: NONE}," +
                           " GoalFollow: {m_priority: 1, m_maxAllowedTime: 1, m_minCooldown: 2, m_maxCooldown: 2}");
    // Following may last 1 second and then rests for 2. At 0.9 seconds it is still selected; at
    // 2.9 it has rested for about 1.9, and painting has had time to gain tiles. The last wait
    // outlasts the rest.
    RunSeconds(0.9f);
    EXPECT_TRUE(bot.selectedGoal().As<GoalFollow>());
    EXPECT_FALSE(bot.m_moveDirectionPressed);

    const int tiles = TilesOf(1);
    RunSeconds(2);
    EXPECT_TRUE(bot.Get<GoalFollow>()->IsInCooldown());
    EXPECT_GT(TilesOf(1), tiles + 5);
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(bot.selectedGoal().As<GoalFollow>()); }, 3));
}

TEST_F(BotTest, BotsWhosePlansEndAtOnceStillTakeTurns) {
    StartMatch("TheFort_PaintMode");
    const std::array bots{&Spawn(kFidgets), &Spawn(kFidgets), &Spawn(kFidgets)};
    std::array<int, 3> framesWithPlan{};
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        for (size_t i = 0; i < bots.size(); ++i) framesWithPlan[i] += bots[i]->hasValidPlan();
    }
    // Thirty frames shared evenly by three bots make 10 each, so 8 lets a bot fall two short but
    // not starve.
    EXPECT_GE(std::ranges::min(framesWithPlan), 8);
}

TEST_F(BotTest, AStunOrDeathInMidSearchFreesTheGate) {
    StartMatch("TheFort_PaintMode");
    for (const bool dies : {false, true}) {
        GoapAgent& bot = Spawn("GoalStunPlayer: {}, GoalProtectFriend: {}, GoalPaint: {}");
        // The search has to be still under way here, or the interruption would hit nothing. On the
        // second pass this also shows that the bot stunned on the first no longer counts.
        ASSERT_EQ(GoapAgent::s_runningPlans, 1);
        dies ? Body(bot).OnDeath() : Body(bot).Stun(5);
        RunFrames();
        EXPECT_EQ(GoapAgent::s_runningPlans, 0);
    }
}

TEST_F(BotTest, ABlackboardFollowsItsBotToItsTeamAndLeavesWithIt) {
    StartMatch("TheFort_PaintMode");
    const auto targetsOf = [](int team) {
        std::vector<Vec2i> tiles;
        EnemyBlackboard::FillToAvoidTargets(tiles, team, {});
        return tiles.size();
    };
    GoapAgent& bot = Spawn(kPaints);
    Body(bot).SetTeamId(0);
    RunFrames();
    EXPECT_EQ(targetsOf(0), 1u);
    EXPECT_EQ(targetsOf(1), 0u);

    Body(bot).SetTeamId(1);
    // No frame runs between the change of team and the destruction. The sum covers both teams, as
    // a stale entry could stay under either.
    bot.Object().DestroyNow();
    EXPECT_EQ(targetsOf(0) + targetsOf(1), 0u);
}

TEST_F(BotTest, ANewMatchForgetsWhenAPathWasLastRenewed) {
    GoapAction::s_researchToken = 50;
    StartMatch("TheFort_PaintMode");
    EXPECT_EQ(GoapAction::s_researchToken, 0);
}

TEST_F(BotTest, DoesNotPlanForATileThatItsBrushAlreadyCovers) {
    StartMatch("TheFort_PaintMode");
    const std::vector<Vec2i>& area = Grid().m_treeAreas[0].m_list;
    GoapAgent& bot = Spawn("GoapPaint: {m_targetType: TREE_TILE}", Grid().ArrayPosToWorld(area.front()));
    RunSeconds(0.5f);
    GoapWorld world;
    world.m_agentPosition = Body(bot).GetPosition();
    world.SetValue(GoapConstants::INFECTED, false);
    world.SetValue(GoapConstants::TREE_TO_FILL, true);
    // Shows that the hand-made world lets the action run while the area still has other tiles to
    // paint, so the refusal at the end comes from the tiles alone.
    ASSERT_TRUE(bot.Get<GoapPaint>()->CheckPreconditions(world, true));

    // The bot's tiles are wiped under its standing brush, and the player takes the others.
    const std::vector<Vec2i>& covered = Body(bot).grassPainter()->lastAffectedTiles();
    // No frame runs from here to the last check, so the brush can't repaint what is wiped.
    // Afterwards the unpainted tiles of the area are those that the brush covers.
    for (const Vec2i& tile : area) {
        if (std::ranges::count(covered, tile) > 0) {
            Grid().RemovePatch(tile, 0, true);
        } else {
            Grid().PlantPatch(tile, 0, 0);
        }
    }
    ASSERT_EQ(Grid().GetTeamIdOnPatch(area.front()), kNoTeam);
    EXPECT_FALSE(bot.Get<GoapPaint>()->CheckPreconditions(world, true));
}

TEST_F(BotTest, PathsLeadRoundTheSpotWhereATotemWillGrow) {
    StartMatch("TicTacToe");
    const Vec3 totem = Grid().m_treeAreas[4].m_tree->Object().Position();
    NavPath path;
    // A straight way between the two points would keep the totem's z throughout. A corner more
    // than 1 off that line proves a detour.
    ASSERT_TRUE(NavMesh::FindPath(totem - kRight * 3.0f, totem + kRight * 3.0f, path));
    EXPECT_TRUE(
        std::ranges::any_of(path.corners, [&](const Vec3& corner) { return std::abs(corner.z - totem.z) > 1; }));
}

TEST_F(BotTest, GrowsATotem) {
    // An area that creeping paint completes waits for the next brush stroke, and here nobody else paints.
    StartMatch("TheFort_PaintMode", "Level/GrassManager: {m_birthCount: 9}");
    Spawn("GoalFillTreeArea: {}, GoapFillTree: {}");
    EXPECT_TRUE(RunUntil([] { return Grid().GetCompletedAreasByTeam(1) == 1; }));
}

TEST_F(BotTest, AttacksAnEnemyTotemWithAnAxeOrABomb) {
    for (const auto& [item, action] : {std::pair(SKILL_TYPE::AxeItem, "GoapCutTree: {m_rangeDistance: 2.4}"),
                                       std::pair(SKILL_TYPE::Bomb, "GoapUseItem: {m_targetType: TREE}")}) {
        StartMatch("TheFort_PaintMode", "Match/GameManager: {m_useLotteryButtons: false}");
        const Tree& tree = Conquer(0, 0, TREE_SKILL_TYPE::PAINT);
        Body(Spawn(std::string("GoalDestroyTree: {}, ") + action)).AddItem(item, false);
        // Either outcome counts: a felled totem loses its team, while one that is merely hit drops
        // below 3 remaining hits.
        EXPECT_TRUE(RunUntil([&] { return tree.TeamId() == kNoTeam || tree.remainingHits() < 3; })) << action;
    }
}

TEST_F(BotTest, FetchesWhatItsPlanNeeds) {
    StartMatch("TheFort_Bucket_2vs2");
    GoapAgent& carrier =
        Spawn("GoalPaint: {m_checkCooldown: false}, GoapPickBucket: {}, GoapUseBucketItem: {m_targetType: NONE}");
    // The wait ends in the frame in which the match counts a bucket, and the bot, which was given
    // none, has to be carrying it.
    EXPECT_TRUE(RunUntil([] { return Match().m_numSkillBuckets > 0; }));
    EXPECT_GT(Body(carrier).numBucketsEquipped(), 0);

    StartMatch("Tutorial4_BoxItems");
    GoapAgent& collector = Spawn("GoalStunPlayer: {m_checkCooldown: false}, GoapPickItem: {}, GoapUseItem: {}");
    EXPECT_TRUE(RunUntil([&] { return Body(collector).numItemsUsed() > 0; }));
}

TEST_F(BotTest, ProtectsAFriendOnlyFromAnEnemyWithinReach) {
    StartMatch("TheFort_PaintMode");
    GoapAgent& bot = Spawn("GoalProtectFriend: {}, GoapUseSkill: {m_targetType: PLAYER_AROUND_FRIEND}",
                           Enemy().GetPosition() + kRight);
    // This second is the counter-check: the friend is near, but the human hasn't been brought
    // close yet. Once he is 3 units to the friend's left, the skill has to fire within a second.
    RunSeconds(1);
    EXPECT_EQ(Body(bot).numUsedSkills(), 0);
    Human().Object().SetPosition(Enemy().GetPosition() - kRight * 3.0f);
    EXPECT_TRUE(RunUntil([&] { return Body(bot).numUsedSkills() == 1; }, 1));
}

TEST_F(BotTest, OnlyAHardPushTakesABotOverTheEdge) {
    StartMatch("TheIsland_PaintMode");
    Player& body = Body(Spawn("GoalPaint: {}", Enemy().GetPosition() + kRight * 2.0f));
    body.SetWantedDirection(kForward);
    body.skill()->Activate(0, 0);
    const float start = body.GetPosition().z;
    RunSeconds(2);
    // Proves that the dash did carry the bot forward, so that being grounded afterwards doesn't
    // just mean that it never moved.
    EXPECT_GT(body.GetPosition().z, start + 0.5f);
    ASSERT_TRUE(body.grounded);

    body.AddExternalForce({0, 5, 10});
    EXPECT_TRUE(RunUntil([&] { return !body.Object().IsActive(); }, 4));
}

TEST_F(BotTest, AnInfectedBotTurnsOutOfACorner) {
    StartMatch("TheFort_PaintMode");
    const Vec3 corner(19.5f, 0, -14.5f);
    Player& body = Body(Spawn(kPaints, corner));
    VirusSystem::Instance->RegisterPlayer(body, 3, Human());
    // Heads to the right and back, straight into the corner, so the bot has to turn to get more
    // than 4 units away in time.
    body.SetWantedDirection(Normalized(kRight - kForward));
    EXPECT_TRUE(RunUntil([&] { return Distance(body.GetPosition(), corner) > 4; }, 2));
}

// Gathers the target types that the action has anywhere in the bots' hierarchies, then demands
// every named value of the enum. A failure prints the name that no bot uses.
template <class Action>
void ExpectEveryTargetType(const std::vector<Ref<SceneObject>>& bots) {
    std::set<std::string_view> used{""};
    for (const Ref<SceneObject>& bot : bots) {
        for (const Ref<Action>& action : bot->GetAllInChildren<Action>()) used.insert(EnumName(action->m_targetType));
    }
    for (const std::string_view name : kEnumNames<decltype(Action::m_targetType)>) {
        EXPECT_TRUE(used.contains(name)) << name;
    }
}

template <class... Components>
void ExpectEach(const std::vector<Ref<SceneObject>>& bots) {
    const auto expect = [&]<class Wanted>() {
        const auto carries = [](const Ref<SceneObject>& bot) { return !bot->GetAllInChildren<Wanted>().empty(); };
        EXPECT_TRUE(std::ranges::any_of(bots, carries)) << TypeOf<Wanted>().name;
    };
    (expect.template operator()<Components>(), ...);
}

TEST_F(BotTest, EveryModeHasItsBotsAndBetweenThemTheyUseEveryGoalActionAndTargetType) {
    std::vector<Ref<SceneObject>> bots;
    for (const char* map :
         {"TheFort_PaintMode", "TheFort_Bucket_2vs2", "TicTacToe", "TheFort_BattleRoyale", "Tutorial4_BoxItems"}) {
        StartMatch(map);
        using enum Difficulty::Level;
        for (const auto tier : {EASY, MID, HARD, EXPERT}) {
            for (const auto* list : {&Match().EnemyTemplates(tier), &Match().FriendTemplates(tier)}) {
                ASSERT_EQ(std::ssize(*list), Match().GetPlayerStatsCount()) << map;
                if (list->front()) bots.push_back(list->front());
            }
        }
    }
    // The checks run on the bots of all five maps together, so a goal or action passes if a single
    // bot carries it.
    ExpectEach<GoalDestroyTree, GoalFillTreeArea, GoalFollow, GoalPaint, GoalProtectFriend, GoalProtectTree,
               GoalStunPlayer, GoapCutTree, GoapPickBucket, GoapPickItem>(bots);
    ExpectEveryTargetType<GoapPaint>(bots);
    ExpectEveryTargetType<GoapFillTree>(bots);
    ExpectEveryTargetType<GoapFollow>(bots);
    ExpectEveryTargetType<GoapUseBucketItem>(bots);
    ExpectEveryTargetType<GoapUseItem>(bots);
    ExpectEveryTargetType<GoapUseSkill>(bots);
}

}  // namespace
}  // namespace smudgery
