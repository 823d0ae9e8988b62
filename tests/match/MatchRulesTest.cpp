#include <set>

#include "characters/hazards/VirusSystem.h"
#include "engine/audio/Audio.h"
#include "match/EntityManager.h"
#include "match/modes/BattleRoyaleController.h"
#include "match/modes/TicTacToeController.h"
#include "profile/colors/ColorsManager.h"
#include "support/MatchTest.h"

namespace smudgery {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class MatchRulesTest : public MatchTest {
protected:
    void EndRound() {
        Match().m_gameTimer = 0;
        RunFrames();
    }
};

TEST_F(MatchRulesTest, TeamsGetDifferentArchetypesAndEveryoneRespawnsOnTheirOwnPlace) {
    Profile().SetSelectedCharacter("Jumper");
    for (int round = 0; round < 4; ++round) {
        StartMatch("TheFort_Bucket_3vs3");
        std::map<int, std::set<std::string>> archetypes;
        for (const Ref<Player>& player : Match().Participants()) {
            archetypes[player->m_teamId].insert(player->Stats()->name);
            EXPECT_LT(Distance(player->m_initialPosition, player->GetPosition()), 0.1f);
        }
        EXPECT_EQ(Human().Stats()->name, "Jumper");
        EXPECT_EQ(archetypes[0].size(), 3u);
        EXPECT_EQ(archetypes[1].size(), 3u);
    }
}

TEST_F(MatchRulesTest, MoreTilesWinAndATieLoses) {
    struct Case {
        std::vector<int> tiles;
        GameResult result;
        int score;
    };
    for (const Case& each : {Case{{301, 300}, GameResult::WIN, 50}, Case{{300, 300}, GameResult::LOSE, 50},
                             Case{{0, 0}, GameResult::LOSE, 0}}) {
        StartMatch("TheFort_PaintMode");
        DealTiles(each.tiles);
        Match().ExitGame(true);
        Match().ExitGame(false);
        EXPECT_EQ(Match().gameResult(), each.result);
        EXPECT_THAT(Reported("gameplay.end").back(), HasSubstr(fmt::format("\"score\":{},", each.score)));
    }
    RestartGame();
    EXPECT_EQ(Profile().m_gamesPlayed, 3);
    EXPECT_EQ(Profile().m_gamesWon, 1);
}

TEST_F(MatchRulesTest, ALineEndsTicTacToeAndTimeUpIsADraw) {
    StartMatch("TicTacToe", "Match/TicTacToeController: {m_TrophyWinTicTacToe: 10, m_TrophyTowerBuilt: 1}");
    const TicTacToeController& board = *Match().ticTacToeController();
    for (const int square : {1, 2}) Conquer(square, 0);
    EXPECT_FALSE(board.IsThereAPossibleWin(0)) << "one way to win is not enough";
    for (const int square : {4, 5}) Conquer(square, 1);
    std::vector<Ref<Tree>> trees;
    board.GetCanditateEnemyTrees(0, trees);
    EXPECT_THAT(trees, ElementsAre(&TreeAt(4), &TreeAt(5)));

    for (const int square : {3, 6}) Conquer(square, 0);
    board.GetPossibleWins(0, trees, 1);
    EXPECT_THAT(trees, ElementsAre(&TreeAt(0), &TreeAt(0)));
    Conquer(0, 0);
    EXPECT_EQ(Match().gameResult(), GameResult::WIN);
    EXPECT_THAT(Match().m_scores, ElementsAre(20, 2, 0, 0));
    EXPECT_THAT(Reported("gameplay.end").back(), HasSubstr("\"012036\""));
    RunSeconds(6);

    StartMatch("TicTacToe");
    Conquer(0, 0);
    for (const int square : {2, 4, 6}) Conquer(square, 1);
    EXPECT_EQ(Match().gameResult(), GameResult::LOSE);
    EXPECT_THAT(Audio::PlayedInScene(), Contains("tictactoe_lose"));

    StartMatch("TicTacToe");
    EndRound();
    EXPECT_EQ(Match().gameResult(), GameResult::DRAW);
}

TEST_F(MatchRulesTest, TheEndOfTheTeamThatAnInfectedHumanPaintsForLeavesItsBrushWorking) {
    StartMatch("TheFort_BattleRoyale");
    RunFrames();
    VirusSystem::Instance->RegisterPlayer(Human(), 0.2f, Enemy());
    DealTiles({50, 1, 20, 20, 20, 20, 20, 20, 20, 20, 20});
    EndRound();
    ASSERT_FALSE(Match().battleRoyaleController()->IsTeamAlive(1));

    RunSeconds(1);
    const Vec3 bare(0, 0, 4);
    Human().Object().SetPosition(bare);
    RunSeconds(0.2f);
    EXPECT_EQ(Grid().GetTeamIdOnPatch(bare), 0);
}

TEST_F(MatchRulesTest, BattleRoyaleDropsTheLastEachRoundUntilTheHumanWins) {
    Profile().m_selectedColor = 2;
    StartMatch("TheFort_BattleRoyale");
    const BattleRoyaleController& rules = *Match().battleRoyaleController();
    const std::vector<Ref<Player>> lineUp = rules.alivePlayers();
    ASSERT_EQ(lineUp.size(), 11u);
    std::set<const ColorScheme*> colors;
    for (int team = 0; team < 11; ++team) colors.insert(&Match().GetTeamColorScheme(team));
    EXPECT_EQ(colors.size(), 11u);
    EXPECT_EQ(&Match().GetTeamColorScheme(0), ColorsManager::instance().GetColorPair(2).m_playerColor);

    RunFrames();
    DealTiles({50, 9, 9, 1, 9, 9, 9, 9, 9, 9, 9});
    const std::vector<Ref<Player>> before = rules.alivePlayers();
    EndRound();
    EXPECT_FALSE(rules.IsTeamAlive(3));
    EXPECT_EQ(TilesOf(3), 0);
    std::vector<Ref<Player>> expected{Human()};
    std::ranges::copy_if(before, std::back_inserter(expected),
                         [](auto p) { return p->m_teamId != 0 && p->m_teamId != 3; });
    EXPECT_EQ(rules.alivePlayers(), expected) << "equal scores keep their order";

    while (rules.alivePlayers().size() > 2) EndRound();
    EXPECT_EQ(Match().m_gameTimer, rules.m_lastRoundDuration);
    RunSeconds(3);
    EXPECT_FALSE(lineUp[3]->Object().IsActive());
    EndRound();
    EXPECT_EQ(Match().gameResult(), GameResult::WIN);
    EXPECT_THAT(Audio::PlayedInScene(), AllOf(Contains("two_players_left"), Contains("victory_royale")));
}

TEST_F(MatchRulesTest, AnEliminatedHumanLosesWithItsRank) {
    StartMatch("TheIsland_BattleRoyale");
    RunFrames();
    DealTiles({5, 9, 9, 1, 9, 9, 2, 9, 9, 9, 9});
    for (int round = 0; round < 3; ++round) EndRound();
    EXPECT_EQ(Match().gameResult(), GameResult::LOSE);
    EXPECT_EQ(Match().battleRoyaleController()->playerFinalRank(), 8);
}

TEST_F(MatchRulesTest, FallingOffTheIslandKillsAndRespawnsUnderANewId) {
    StartMatch("TheIsland_PaintMode");
    const int firstId = Human().id();
    Human().Object().SetPosition({40, 0, 0});
    RunSeconds(1.5f);
    EXPECT_FALSE(Human().Object().IsActive());
    RunSeconds(2.5f);
    EXPECT_LT(Distance(Human().GetPosition(), Human().m_initialPosition), 0.1f);
    EXPECT_FALSE(EntityManager::instance->GetPlayerById(firstId));
    EXPECT_EQ(EntityManager::instance->GetPlayerById(Human().id()), &Human());
}

TEST_F(MatchRulesTest, ANearerEnemyOutsideTheConeDoesNotHideOneInsideIt) {
    StartMatch("TheFort_PaintMode");
    const auto& enemies = Match().m_enemies;
    enemies.at(0)->Object().SetPosition({2, 0, 0});
    enemies.at(1)->Object().SetPosition({0, 0, 5});
    const EntityManager& registry = *EntityManager::instance;
    EXPECT_EQ(registry.SearchClosestEnemyPlayer({}, 0, 10), enemies[0]);
    EXPECT_EQ(registry.SearchClosestEnemyPlayer({}, kForward, 30, 0, 10), enemies[1]);
    EXPECT_FALSE(registry.SearchClosestEnemyPlayer({}, 0, 1.9f));
}

}  // namespace
}  // namespace smudgery
