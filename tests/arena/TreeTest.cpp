/*
 * Plays the totems that rise on tree areas in a real match: conquest, hits, the draw of a skill,
 * searches, and what the attack, defence and paint skills do. Tests mostly start with Conquer,
 * which gives an area to a team, and then hit the totem or let time pass. The fixture also listens
 * to the tree broadcasts and keeps them as text in their order of arrival, so that a test can
 * compare the whole course of events.
 */
#include <set>

#include "app/Bus.h"
#include "arena/trees/TreeSkill.h"
#include "characters/companions/PlayerSkillPainter.h"
#include "engine/core/Enum.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "profile/colors/ColorScheme.h"
#include "support/MatchTest.h"

namespace smudgery {
namespace {

using enum TREE_SKILL_TYPE;
using testing::ElementsAre;

class TreeTest : public MatchTest, public IBroadcastListener {
protected:
    TreeTest() {
        // With growth at 0 the automaton leaves paint alone, so changes in the tile counts come
        // from the totems and the tests.
        StartMatch("TheFort_PaintMode", "Level/GrassManager: {m_automataGrowthSpeed: 0}");
        Bus::Listen(*this,
                    {BroadcastEventType::TREE_CONQUERED, BroadcastEventType::TREE_HIT, BroadcastEventType::TREE_CUT});
    }

    void OnBroadcastSignal(BroadcastEventType type, const BroadcastEventInfo& info) override {
        m_events.push_back(fmt::format("{} {}", EnumName(type), info.As<TreeEvent>()->m_teamId));
    }

    void RunUntilShielded(const Tree& tree) {
        // Gives up after 90 frames, so a shield that doesn't come fails the check below instead of
        // hanging the test.
        for (int frame = 0; frame < 90 && !tree.EnabledShield(); ++frame) RunFrames();
        ASSERT_TRUE(tree.EnabledShield());
    }

    std::vector<std::string> m_events;
};

TEST_F(TreeTest, AFullyPaintedAreaLocksUntilThreeHitsFellItsTotem) {
    const std::vector<Vec2i>& tiles = Grid().m_treeAreas[0].m_list;
    // Team 1 gets the whole area but for its last tile, which goes to team 0; that one tile is
    // enough to keep the totem from rising.
    for (const Vec2i& tile : tiles) Grid().PlantPatch(tile, tile == tiles.back() ? 0 : 1, -1);
    EXPECT_FALSE(Grid().ThereIsATree());

    Tree& tree = Conquer(0, 1, ATTACK);
    EXPECT_FALSE(Grid().PlantPatch(tiles[0], 0, -1));
    // Three hits fell the totem and the fourth finds none: the events below hold two TREE_HIT, one
    // TREE_CUT and nothing after it.
    for (int hit = 0; hit < 4; ++hit) Grid().HitTree(0, Human().id());

    EXPECT_THAT(m_events, ElementsAre("TREE_CONQUERED 1", "TREE_HIT 1", "TREE_HIT 1", "TREE_CUT 1"));
    EXPECT_EQ(Human().numTreesDestroyed(), 1);
    EXPECT_EQ(Grid().GetTeamIdOnPatch(tiles[0]), kNoTeam);
    RunSeconds(1);

    Conquer(0, 0);
    // The reference taken before the fall is still good: the same totem rises again with its hits
    // restored and another skill than the last.
    EXPECT_EQ(tree.remainingHits(), 3);
    EXPECT_NE(tree.SkillType(), ATTACK);
}

TEST_F(TreeTest, TheLotterySkipsCappedKindsAndFallsBackToPaint) {
    for (TreeSkillCount& cap : Grid().m_maximumSkillTree) cap.m_count = 1;
    const auto draws = [](TREE_SKILL_TYPE previous) {
        std::set<TREE_SKILL_TYPE> drawn;
        // The set keeps one of each kind drawn, sorted by the enum's values, which is the order
        // that ElementsAre expects below.
        for (int i = 0; i < 100; ++i) drawn.insert(Grid().GetTreeSkillType(previous));
        return drawn;
    };
    EXPECT_THAT(draws(PAINT), ElementsAre(ATTACK, DEFENSE));
    Conquer(0, 0, ATTACK);
    EXPECT_THAT(draws(PAINT), ElementsAre(DEFENSE));
    Conquer(1, 0, PAINT);
    // ATTACK and PAINT have reached their cap of 1 and DEFENSE was the previous skill, so no kind
    // is left. PAINT is given all the same.
    EXPECT_THAT(draws(DEFENSE), ElementsAre(PAINT));
}

TEST_F(TreeTest, SearchesFindTheNearestTotemAndAnAreasNearestAndFarthestTile) {
    using namespace TeamCompareFunctions;
    Conquer(1, 1);
    const Vec3 atFirst = TreeAt(0).Object().Position();
    // Totem 0 has no owner: NotMyTeam accepts it, while EnemyTeam passes over it and finds totem
    // 1.
    EXPECT_EQ(Grid().SearchClosestTree(atFirst, 0, NotMyTeam), 0);
    EXPECT_EQ(Grid().SearchClosestTree(atFirst, 0, EnemyTeam), 1);
    EXPECT_EQ(Grid().SearchClosestTree(atFirst, 0, SameTeam), -1);

    // The first tile is a corner, and the next two are its neighbours.
    const std::vector<Vec2i>& tiles = Grid().m_treeAreas[0].m_list;
    Vec2i found;
    EXPECT_TRUE(Grid().SearchClosesTreeTileToPaint(0, tiles[0], 0, NotMyTeam, found, std::array{tiles[0]}, true));
    EXPECT_EQ(found, tiles[1]) << "the first of two that are equally near";
    EXPECT_TRUE(Grid().SearchFarthestTreeTileToPaint(0, tiles[0], 0, found));
    EXPECT_EQ(found, tiles.back());

    for (const Vec2i& tile : std::span(tiles).subspan(1)) Grid().PlantPatch(tile, 0, -1);
    // The start tile is the one tile left that isn't team 0's, and it doesn't count as a target,
    // so the search fails and resets its result.
    EXPECT_FALSE(Grid().SearchFarthestTreeTileToPaint(0, tiles[0], 0, found));
    EXPECT_EQ(found, Vec2i());
}

TEST_F(TreeTest, AHitDuringABlinkLeavesThePlaneInTheTeamsColour) {
    const Tree& tree = Conquer(0, 1, ATTACK);
    const auto inTeamColor = [&] {
        return std::ranges::count_if(tree.Object().GetAllInChildren<MeshRenderer>(), [](const auto& renderer) {
            return renderer->material.GetColor() == Match().GetTeamColorScheme(1).general;
        });
    };
    Grid().HitTree(0, -1);
    RunFrames(4);
    // This hit comes while the plane still shows the blink. If the blink's colour were taken for
    // the one to return to, the plane would keep it, and the count below wouldn't rise by one.
    Grid().HitTree(0, -1);
    const auto whileBlinking = inTeamColor();
    RunSeconds(0.6f);
    EXPECT_EQ(inTeamColor(), whileBlinking + 1);
}

TEST_F(TreeTest, AnAttackTotemBombsTheGroundAroundIt) {
    Conquer(0, 1, ATTACK);
    const int before = TilesOf(1);
    RunSeconds(6);
    EXPECT_GT(TilesOf(1), before + 10);
}

TEST_F(TreeTest, ADefenceTotemShieldsItselfAndItsTeamForAWhile) {
    const Tree& tree = Conquer(0, 1, DEFENSE);
    const Vec3 near = tree.Object().Position() + kRight * 2.0f;
    const Tree& friendly = Conquer(1, 1, PAINT);
    const Tree& hostile = Conquer(2, 0, PAINT);
    friendly.Object().SetPosition(tree.Object().Position() - kRight * 3.0f);
    hostile.Object().SetPosition(tree.Object().Position() - kForward * 3.0f);
    RunUntilShielded(tree);
    EXPECT_TRUE(friendly.EnabledShield());
    EXPECT_FALSE(hostile.EnabledShield());
    EXPECT_TRUE(Grid().IsThereDefenderTreeInRange(1, near));
    EXPECT_FALSE(Grid().IsThereDefenderTreeInRange(0, near));

    // The blast is 2 units from the shielded totem and its radius is 3. The friendly totem is 5
    // away and the hostile one about 3.6, so the test turns on the one totem alone.
    const ExplosionInfo felling{.position = near, .radius = 3, .teamId = 0, .killsTrees = true, .instaKillTree = true};
    Match().Explosion(felling);
    EXPECT_EQ(tree.remainingHits(), 3);

    for (int frame = 0; frame < 600 && tree.m_skill->isRunning(); ++frame) RunFrames();
    EXPECT_FALSE(friendly.EnabledShield());
    Match().Explosion(felling);
    EXPECT_EQ(tree.TeamId(), kNoTeam);
}

TEST_F(TreeTest, APaintTotemsBotsGoWithIt) {
    Conquer(0, 1, PAINT);
    RunSeconds(4);
    const auto bots = Scene::FindAll<PlayerSkillPainter>();
    ASSERT_FALSE(bots.empty());
    EXPECT_EQ(bots[0]->m_teamId, 1);

    Grid().CleanTree(0, true);
    RunSeconds(3);
    EXPECT_THAT(Scene::FindAll<PlayerSkillPainter>(Search::All), testing::IsEmpty());
}

TEST_F(TreeTest, TotemsRestOnceTheMatchIsOver) {
    Conquer(0, 1, ATTACK);
    Match().ExitGame(true);
    const int tiles = TilesOf(1);
    Grid().HitTree(0, -1);
    // Longer than the 6 seconds in which an attack totem is expected to bomb the ground in the
    // test above.
    RunSeconds(8);
    EXPECT_EQ(TreeAt(0).remainingHits(), 3);
    EXPECT_EQ(TilesOf(1), tiles);
}

}  // namespace
}  // namespace smudgery
