/*
 * Plays matches in several modes and checks who wins, who is eliminated, where characters respawn
 * and for which team the ground gets painted. Most tests set the state directly, by dealing tiles,
 * conquering trees or moving characters, and then let the game's own rules react. A round ends in
 * the frame after its timer reaches zero, so tiles have to be dealt before that. In the lists of
 * dealt tiles the index is the team, and team 0 is the human's.
 */
#include <set>

#include "arena/GrassBrushes.h"
#include "characters/hazards/VirusSystem.h"
#include "characters/input/APlayerInputController.h"
#include "engine/audio/Audio.h"
#include "engine/ui/touch/TouchControls.h"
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
    // Only the timer is set; the elimination or result comes from the next frame's regular update,
    // just as when time runs out by itself.
    void EndRound() {
        Match().m_gameTimer = 0;
        RunFrames();
    }

    static std::vector<int> TilesByTeam() {
        std::vector<int> held(Match().m_scores.size());
        for (const int team : Grid().grassTeamId()) {
            // Tiles without a team carry a number outside this range and are left out.
            if (team >= 0 && team < std::ssize(held)) ++held[team];
        }
        return held;
    }

    /// A human who stands still would go first; near each round's end it is given ground to lead with.
    static void KeepTheHumanAhead() {
        // Acting only in the last half second lets the bots play undisturbed for most of the
        // round.
        if (Match().m_gameTimer > 0.5f) return;
        const std::vector<int> held = TilesByTeam();
        int most = 0;
        for (const Ref<Player>& player : Match().battleRoyaleController()->alivePlayers()) {
            if (player != &Human()) most = std::max(most, held[player->TeamId()]);
        }
        // With room for what the bots paint over in the round's last frames.
        int missing = most + 40 - held[0];
        // Walks over the grass tiles that are not yet the human's and plants them until the gap is
        // closed. If the best living bot holds 120 tiles and the human 100, then 120 + 40 - 100 =
        // 60 are missing.
        for (int index = 0; missing > 0 && index < std::ssize(Grid().grassTeamId()); ++index) {
            const Vec2i tile = Grid().TileAt(index);
            if (Grid().StateOf(tile) == TILE_STATE::GRASS && Grid().GetTeamIdOnPatch(tile) != 0)
                missing -= Grid().PlantPatch(tile, 0, -1);
        }
    }
};

TEST_F(MatchRulesTest, TeamsGetDifferentArchetypesAndEveryoneRespawnsOnTheirOwnPlace) {
    Profile().SetSelectedCharacter("Jumper");
    // The line-up is checked over four matches, so that a single fortunate one is not enough to
    // pass.
    for (int round = 0; round < 4; ++round) {
        StartMatch("TheFort_Bucket_3vs3");
        std::map<int, std::set<std::string>> archetypes;
        for (const Ref<Player>& player : Match().Participants()) {
            archetypes[player->m_teamId].insert(player->Stats()->name);
            EXPECT_LT(Distance(player->m_initialPosition, player->GetPosition()), 0.1f);
        }
        EXPECT_EQ(Human().Stats()->name, "Jumper");
        // The names are kept in a set, so a size of three in a team of three means that no
        // archetype appears twice.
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
    // The score fits the human team's share of the painted tiles in percent: 301 of 601 is 50.08
    // and is reported as 50. Without any paint it is 0 instead of a division by zero.
    for (const Case& each : {Case{{301, 300}, GameResult::WIN, 50}, Case{{300, 300}, GameResult::LOSE, 50},
                             Case{{0, 0}, GameResult::LOSE, 0}}) {
        StartMatch("TheFort_PaintMode");
        DealTiles(each.tiles);
        Match().ExitGame(true);
        // A second exit with the opposite argument must change nothing; the totals below still
        // count one finished match for each case.
        Match().ExitGame(false);
        EXPECT_EQ(Match().gameResult(), each.result);
        EXPECT_THAT(Reported("gameplay.end").back(), HasSubstr(fmt::format("\"score\":{},", each.score)));
    }
    StartMatch("TheFort_PaintMode");
    RestartGame();
    EXPECT_EQ(Profile().m_gamesPlayed, 3);
    EXPECT_EQ(Profile().m_gamesWon, 1);
    EXPECT_EQ(Profile().m_numGamesStarted, 4) << "a match left unfinished counts as started";
    EXPECT_EQ(Profile().m_completedMatches, 3);
    EXPECT_THAT(Reported("mobile.start").back(), HasSubstr("\"playerProgress\":3"));
}

TEST_F(MatchRulesTest, ALineEndsTicTacToeAndTimeUpIsADraw) {
    StartMatch("TicTacToe", "Match/TicTacToeController: {m_TrophyWinTicTacToe: 10, m_TrophyTowerBuilt: 1}");
    const TicTacToeController& board = *Match().ticTacToeController();
    for (const int square : {1, 2}) Conquer(square, 0);
    // With squares 1 and 2 taken, the row 0, 1, 2 is the only line that is one square short.
    EXPECT_FALSE(board.IsThereAPossibleWin(0)) << "one way to win is not enough";
    for (const int square : {4, 5}) Conquer(square, 1);
    std::vector<Ref<Tree>> trees;
    board.GetCanditateEnemyTrees(0, trees);
    EXPECT_THAT(trees, ElementsAre(&TreeAt(4), &TreeAt(5)));

    for (const int square : {3, 6}) Conquer(square, 0);
    board.GetPossibleWins(0, trees, 1);
    // Square 0 now completes both the row 0, 1, 2 and the column 0, 3, 6. It is listed once for
    // each line, which is why the same tree appears twice.
    EXPECT_THAT(trees, ElementsAre(&TreeAt(0), &TreeAt(0)));
    Conquer(0, 0);
    EXPECT_EQ(Match().gameResult(), GameResult::WIN);
    // The 20 matches two lines at 10 each, and the 2 matches the other team's two towers at 1
    // each. The report below names both lines by their squares.
    EXPECT_THAT(Match().m_scores, ElementsAre(20, 2, 0, 0));
    EXPECT_THAT(Reported("gameplay.end").back(), HasSubstr("\"012036\""));
    RunSeconds(6);

    StartMatch("TicTacToe");
    Conquer(0, 0);
    // Squares 2, 4 and 6 form a diagonal.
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
    // Team 1 holds the fewest tiles, so the end of the round drops the very team that the human's
    // brush is painting for at that moment.
    DealTiles({50, 1, 20, 20, 20, 20, 20, 20, 20, 20, 20});
    EndRound();
    ASSERT_FALSE(Match().battleRoyaleController()->IsTeamAlive(1));

    RunSeconds(1);
    const Vec3 bare(0, 0, 4);
    // Moving to fresh ground shows what the brush does now. It must paint for the human's own team
    // again, although the team behind the infection no longer exists.
    Human().Object().SetPosition(bare);
    RunSeconds(0.2f);
    EXPECT_EQ(Grid().GetTeamIdOnPatch(bare), 0);
}

TEST_F(MatchRulesTest, AnInfectedCharacterPaintsForTheTeamThatInfectedIt) {
    StartMatch("TheFort_BattleRoyale");
    RunFrames();
    VirusSystem& viruses = *VirusSystem::Instance;
    const auto& bots = Match().m_enemies;
    const auto paintsFor = [](const Player& player) { return player.grassPainter()->TeamId(); };

    const auto infectWithCloud = [&](Player& victim, const Player& thrower) {
        viruses.GenerateVirusArea(victim.GetPosition(), thrower.TeamId(), thrower.id(), 3, 2);
        RunFrames(2);
        // A failed assertion leaves only this lambda, not the whole test, so the checks after a
        // call still run.
        ASSERT_TRUE(viruses.IsPlayerInfected(victim));
    };
    infectWithCloud(Human(), *bots[4]);
    EXPECT_EQ(paintsFor(Human()), bots[4]->TeamId());
    infectWithCloud(*bots[2], *bots[6]);
    EXPECT_EQ(paintsFor(*bots[2]), bots[6]->TeamId()) << "not the human's team";

    // Contact hands the infection on and cures the one who carried it. The new victim paints for
    // the carrier's own team, not for that of bot 6, who infected the carrier.
    viruses.PassOnContact(*bots[2], *bots[8]);
    EXPECT_FALSE(viruses.IsPlayerInfected(*bots[2]));
    EXPECT_EQ(paintsFor(*bots[8]), bots[2]->TeamId());
    EXPECT_EQ(bots[8]->grassPainter()->m_virusPlayer, bots[2]);
}

TEST_F(MatchRulesTest, NothingPaintsForAnEliminatedTeam) {
    // Without the wipe, the team keeps its ground, and the automaton has some of it to grow from.
    StartMatch("TheFort_BattleRoyale",
               "Match/BattleRoyaleController: {m_cleanOnDeath: false},"
               "Level/GrassManager: {m_automataGrowthSpeed: 1, m_cellularDeltaTrigger: 0.1}");
    RunFrames();
    Player& out = *Match().m_enemies.at(0);
    ASSERT_EQ(out.TeamId(), 1);
    // The 30 tiles of team 1 are the fewest, so it is the one to go out.
    DealTiles({50, 30, 40, 40, 40, 40, 40, 40, 40, 40, 40});
    // The cloud is laid while team 1 is still playing, so the human enters the next round infected
    // by a team that is out. The assertion below makes sure of that before anything is measured.
    VirusSystem::Instance->GenerateVirusArea(Human().GetPosition(), 1, out.id(), 5, 2);
    EndRound();
    ASSERT_FALSE(Match().battleRoyaleController()->IsTeamAlive(1));
    ASSERT_TRUE(VirusSystem::Instance->IsPlayerInfected(Human()));
    const int held = TilesOf(1);

    // Both direct ways of painting are tried for the eliminated team, a burst and a single patch,
    // and neither may plant anything.
    EXPECT_EQ(Grid().GrassExplosionCircle(Human().GetPosition(), 3, 1, out.id(), true, true), 0);
    EXPECT_FALSE(Grid().PlantPatch(Grid().WorldToArrayPos(Human().GetPosition()), 1, out.id()));
    RunSeconds(3);
    // The count may fall, since others can paint over this ground, but it must not rise.
    EXPECT_LE(TilesOf(1), held) << "neither the infected human nor the automaton paints for it";
}

TEST_F(MatchRulesTest, PaintSurroundedByAnEliminatedTeamWithersButKeepsItsTeam) {
    // The automaton has two implementations, one with jobs and one on the main thread, and both
    // must give the same result.
    for (const bool jobs : {true, false}) {
        // The royale's ground is still unless a level sets it going.
        StartMatch("TheFort_BattleRoyale",
                   fmt::format("Match/BattleRoyaleController: {{m_cleanOnDeath: false}}, Level/GrassManager: "
                               "{{m_automataGrowthSpeed: 0.5, m_cellularDeltaTrigger: 0, m_useJobSystem: {}}}",
                               jobs));
        RunFrames();
        DealTiles({50, 20, 40, 40, 40, 40, 40, 40, 40, 40, 40});
        // Open ground, out of every brush's reach, ringed by the team that goes out.
        const auto clear = [](Vec2i center) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (Grid().StateOf(center + Vec2i(dx, dy)) != TILE_STATE::GRASS) return false;
                }
            }
            return std::ranges::none_of(Match().Participants(), [&](const Ref<Player>& player) {
                const Vec2i offset = Grid().WorldToArrayPos(player->GetPosition()) - center;
                return std::abs(offset.x) < 6 && std::abs(offset.y) < 6;
            });
        };
        // The search starts at the middle of the map and takes the first suitable tile in index
        // order, so the map needs one from there on.
        int index = Grid().IndexOf(Vec2i(Grid().m_mapSizeX / 2, Grid().m_mapSizeY / 2));
        while (!clear(Grid().TileAt(index))) ++index;
        const Vec2i center = Grid().TileAt(index);
        // The wider patch covers the centre too, so it has to come first; planting the centre for
        // team 0 afterwards leaves that one tile ringed by team 1.
        Grid().PlantPatch(center, 1, 2, -1);
        Grid().PlantPatch(center, 0, -1);
        EndRound();
        ASSERT_FALSE(Match().battleRoyaleController()->IsTeamAlive(1));

        Grid().CellularAutomata(4);
        EXPECT_EQ(Grid().GetTeamIdOnPatch(center), 0) << (jobs ? "with jobs" : "on the main thread");
        // The growth is gone but the tile still belongs to team 0, so it has not fallen to the
        // surrounding team.
        EXPECT_EQ(Grid().grassGrowth()[index], 0);
    }
}

TEST_F(MatchRulesTest, AnEliminatedTeamNeverGainsGroundWhileTheOthersPlayOn) {
    constexpr int kBots = 10;
    // Bots steer themselves here, so several seeds are played to cover different courses of the
    // match.
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        RestartGame(seed);
        StartMatch("TheFort_BattleRoyale", "Match/BattleRoyaleController: {m_roundTimer: 4, m_lastRoundDuration: 4}");
        for (const Ref<Player>& bot : Match().m_enemies) bot->inputController->SetEnabled(true);
        const BattleRoyaleController& rules = *Match().battleRoyaleController();
        std::map<int, int> lastHeld;
        while (Match().IsPlaying()) {
            // This comes before the frame, because that frame may be the one that ends the round
            // and counts the tiles.
            KeepTheHumanAhead();
            RunFrames();
            const std::vector<int> held = TilesByTeam();
            for (int team = 1; team <= kBots; ++team) {
                if (rules.IsTeamAlive(team)) continue;
                // The first time a team is seen to be out, its present count is stored. From then
                // on the entry already exists and holds the previous frame's count, which the team
                // may not exceed.
                const auto [entry, first] = lastHeld.try_emplace(team, held[team]);
                EXPECT_LE(held[team], entry->second) << "seed " << seed << ", team " << team << " at "
                                                     << Match().m_gameTimer << " s before the round's end";
                entry->second = held[team];
            }
        }
        // One entry for each bot shows that all ten were eliminated and watched, so the loop did
        // not pass by checking nothing.
        EXPECT_EQ(lastHeld.size(), static_cast<size_t>(kBots));
        EXPECT_EQ(Match().gameResult(), GameResult::WIN);
    }
}

TEST_F(MatchRulesTest, BattleRoyaleDropsTheLastEachRoundUntilTheHumanWins) {
    Profile().m_selectedColor = 2;
    StartMatch("TheFort_BattleRoyale");
    const BattleRoyaleController& rules = *Match().battleRoyaleController();
    const std::vector<Ref<Player>> lineUp = rules.alivePlayers();
    ASSERT_EQ(lineUp.size(), 11u);
    std::set<const ColorScheme*> colors;
    for (int team = 0; team < 11; ++team) colors.insert(&Match().GetTeamColorScheme(team));
    // A set of eleven addresses means that no two teams share a colour scheme, even though the
    // human has picked a colour other than the first.
    EXPECT_EQ(colors.size(), 11u);
    EXPECT_EQ(&Match().GetTeamColorScheme(0), ColorsManager::instance().GetColorPair(2).m_playerColor);

    RunFrames();
    // Team 3 is alone at the bottom with 1 tile, while the other bots tie at 9, which puts the
    // order among equals to the test.
    DealTiles({50, 9, 9, 1, 9, 9, 9, 9, 9, 9, 9});
    const std::vector<Ref<Player>> before = rules.alivePlayers();
    EndRound();
    EXPECT_FALSE(rules.IsTeamAlive(3));
    EXPECT_EQ(TilesOf(3), 0);
    // The human leads with 50 tiles and comes first; the others follow in their earlier order,
    // without team 3.
    std::vector<Ref<Player>> expected{Human()};
    std::ranges::copy_if(before, std::back_inserter(expected),
                         [](auto p) { return p->m_teamId != 0 && p->m_teamId != 3; });
    EXPECT_EQ(rules.alivePlayers(), expected) << "equal scores keep their order";

    while (rules.alivePlayers().size() > 2) EndRound();
    // Once two are left, the timer has just been set for the last round, and no further frame has
    // yet taken anything off it.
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
    // Teams 3 and 6, with 1 and 2 tiles, go out in the first two rounds and the human, with 5, in
    // the third. The expected rank of 8 equals the number of players then left, 11 - 3.
    DealTiles({5, 9, 9, 1, 9, 9, 2, 9, 9, 9, 9});
    ASSERT_TRUE(TouchControls::IsOn());
    for (int round = 0; round < 3; ++round) EndRound();
    EXPECT_EQ(Match().gameResult(), GameResult::LOSE);
    EXPECT_EQ(Match().battleRoyaleController()->playerFinalRank(), 8);
    EXPECT_FALSE(TouchControls::IsOn()) << "they go at once, though the character that they steered is gone";
}

TEST_F(MatchRulesTest, FallingOffTheIslandKillsAndRespawnsUnderANewId) {
    StartMatch("TheIsland_PaintMode");
    const int firstId = Human().id();
    Human().Object().SetPosition({40, 0, 0});
    // The character is still gone after 1.5 seconds and stands on its starting place again after 4
    // in all.
    RunSeconds(1.5f);
    EXPECT_FALSE(Human().Object().IsActive());
    RunSeconds(2.5f);
    EXPECT_LT(Distance(Human().GetPosition(), Human().m_initialPosition), 0.1f);
    // The old id must lead to nobody, so whoever remembered it from before the fall does not reach
    // the respawned character.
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
    // The first enemy is nearer, at a distance of 2, but stands at a right angle to the search
    // direction. The search must pass over it and return the one 5 ahead, instead of settling on
    // the nearest and then rejecting it.
    EXPECT_EQ(registry.SearchClosestEnemyPlayer({}, kForward, 30, 0, 10), enemies[1]);
    // The nearest enemy is 2 away, just beyond this range of 1.9, so the search comes back empty.
    EXPECT_FALSE(registry.SearchClosestEnemyPlayer({}, 0, 1.9f));
}

}  // namespace
}  // namespace smudgery
