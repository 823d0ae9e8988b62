/*
 * Drives the grid of paintable tiles from outside: a test opens a small scene, plants paint, runs
 * frames or single automaton steps, and reads owners, growth and meshes back. Open comes first,
 * since the helpers reach the grid and the match through static instances that belong to the
 * loaded scene. Open doesn't put the match into play, so paint keeps still until a test calls Play
 * or steps the automaton itself. The last test builds whole levels from a drawing instead.
 */
#include "arena/GrassBrushes.h"
#include "arena/GrassManager.h"
#include "arena/ground/GrassBlocks.h"
#include "arena/level/Level.h"
#include "engine/physics/Physics.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "match/GameManager.h"
#include "support/GameTest.h"

namespace smudgery {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GridTest : public GameTest {
protected:
    static constexpr Vec2i kMiddle{30, 30};

    /// `ground` is laid over the grid's object. Tiles are set before the first frame.
    void Open(const std::string& ground = "{}", std::initializer_list<std::pair<Vec2i, TILE_STATE>> tiles = {}) {
        OpenScene("base: BareGrid\nset: {Ground: " + ground + "}");
        Grid().m_validTiles.Resize(40, 40, TILE_STATE::GRASS);  // The grid fills in the rest.
        // Set takes the row before the column, so y goes first.
        for (const auto& [tile, state] : tiles) Grid().m_validTiles.Set(tile.y, tile.x, state);
        RunFrames();
    }

    void Play() { GameManager::instance->m_state = GameManager::State::PLAYING; }

    static GrassManager& Grid() { return *GrassManager::instance; }
    static int TeamAt(Vec2i tile) { return Grid().GetTeamIdOnPatch(tile); }
    static float GrowthAt(Vec2i tile) { return Grid().grassGrowth()[Grid().IndexOf(tile)]; }
    static int TilesOf(int team) { return static_cast<int>(std::ranges::count(Grid().grassTeamId(), team)); }

    /// Paints the 3x3 tiles about the middle, given row by row as digits and dots.
    static void PaintAround(std::string_view rows) {
        // Character i lies in column i % 3 and row i / 3: in "000.11..." the 1 at i = 5 lands on
        // (31, 30). The string needs nine characters, as the index isn't checked.
        for (int i = 0; i < 9; ++i) {
            if (rows[i] != '.') Grid().PlantPatch(kMiddle + Vec2i(i % 3 - 1, i / 3 - 1), rows[i] - '0', -1);
        }
    }

    static const MeshData& GroundMesh() { return Grid().Get<MeshRenderer>()->mesh->Data(); }
};

TEST_F(GridTest, OnlyOpenGroundTakesPaintAndCountsAsOwnable) {
    Open("{}", {{{1, 0}, TILE_STATE::MUD}, {{2, 0}, TILE_STATE::EMPTY}});
    // 60 * 60 tiles, less one of mud and one that is empty.
    EXPECT_EQ(GameManager::instance->m_maxPossibleScore, 3598);
    EXPECT_TRUE(Grid().PlantPatch(Vec2i(59, 59), 1, -1));
    EXPECT_FALSE(Grid().PlantPatch(Vec2i(59, 59), 1, -1));
    for (const Vec2i& tile : {Vec2i(1, 0), Vec2i(2, 0), Vec2i(-1, 5), Vec2i(60, 5), Vec2i(5, 60)}) {
        EXPECT_FALSE(Grid().PlantPatch(tile, 0, -1));
        EXPECT_EQ(TeamAt(tile), kNoTeam);
    }
    // Neither coordinate names a tile, and converting such a float to an int is undefined in C++.
    // The scores below show that nothing was painted.
    Grid().GrassExplosionCircle({1e30f, 0, std::nanf("")}, 2, 0, -1, false, false);

    Grid().UpdateScores();
    EXPECT_THAT(GameManager::instance->m_scores, ElementsAre(0, 1, 0, 0));
    EXPECT_EQ(Grid().WorldToArrayPos({-30.9f, 0, -31.1f}), Vec2i(0, -1));
}

TEST_F(GridTest, ADiscCoversTilesByItsRadius) {
    Open();
    // The counts agree with offsets that step by 1 from -radius and are cut toward zero. For 1.5
    // the pairs of -0.5 and 0.5 lie within the radius, and all four fall on one tile; for 2.5 the
    // offsets from -1.5 to 1.5 make 16 points on 9 tiles.
    for (const auto& [radius, tiles] :
         {std::pair(-1.0f, 0), {0, 1}, {1, 5}, {1.5f, 1}, {2, 13}, {2.3f, 8}, {2.5f, 9}}) {
        Grid().CheatWin(kNoTeam);
        EXPECT_EQ(Grid().GrassExplosionCircle({}, radius, 0, -1, false, false), tiles) << radius;
    }
}

TEST_F(GridTest, ProtectionHoldsPaintUntilAnExplosionClearsIt) {
    Open();
    Grid().PlantPatch(kMiddle, 1, 2, -1);
    Grid().ProtectPatch(kMiddle, 1, 2, 5.0f);
    Grid().PlantPatch(kMiddle, 0, 2, -1);
    EXPECT_EQ(TilesOf(1), 5) << "the protected disc";

    // The first explosion is spent on the protection and paints nothing; the same call again takes
    // the five tiles. No frame runs between them, so time can't have ended the protection.
    EXPECT_EQ(Grid().GrassExplosionCircle({}, 1, 0, -1, false, false), 0);
    EXPECT_EQ(Grid().GrassExplosionCircle({}, 1, 0, -1, false, false), 5);
}

TEST_F(GridTest, TheAutomatonDecidesATileByItsStrongNeighbours) {
    struct Case {
        const char* around;
        int team;
        float growth;
    };
    constexpr float kStep = 0.1f;
    for (const bool jobs : {true, false}) {
        // Each row gives the 3x3 tiles, then the middle's owner and growth after one step. In
        // "000...11." three 0s outnumber two 1s, so the bare middle goes to 0 with growth 0.1;
        // four against four, or two alone, leave it bare. Planted paint starts at growth 1, and a
        // lone tile loses 0.1.
        for (const Case& each :
             {Case{"000...11.", 0, kStep}, Case{"0000.1111", kNoTeam, 0}, Case{"11.......", kNoTeam, 0},
              Case{"222...222", kNoTeam, 0}, Case{"000011111", 1, 1 - kStep}, Case{"000.11...", 1, 1},
              Case{"....0....", 0, 1 - kStep}, Case{"000020000", 2, 1}}) {
            Open(jobs ? "{}" : "{GrassManager: {m_useJobSystem: false}}");
            PaintAround(each.around);
            Grid().CellularAutomata(2 * kStep);
            EXPECT_EQ(TeamAt(kMiddle), each.team) << each.around;
            EXPECT_FLOAT_EQ(GrowthAt(kMiddle), each.growth) << each.around;
        }
    }
}

TEST_F(GridTest, LonePaintWithersOnlyDuringPlayAndIsFreedOnlyWithoutJobs) {
    for (const bool jobs : {true, false}) {
        Open(jobs ? "{}" : "{GrassManager: {m_useJobSystem: false}}");
        PaintAround("....1....");
        RunSeconds(3);
        EXPECT_EQ(GrowthAt(kMiddle), 1);
        Play();
        RunSeconds(2.1f);
        EXPECT_EQ(GrowthAt(kMiddle), 0);
        // Growth 0 doesn't mean unowned: with jobs the withered tile still belongs to team 1.
        EXPECT_EQ(TeamAt(kMiddle), jobs ? 1 : kNoTeam);
    }
}

TEST_F(GridTest, AParallelStepFlipsEverySurroundedTileAndTheOldColourFadesFirst) {
    Open("{GrassManager: {m_mapSizeX: 150, m_mapSizeY: 150}}");
    Grid().PlantPatch(Vec2i(75, 75), 0, 80, -1);
    // 50 tiles from (1, 1) to (148, 148), three apart, so that no two touch and each has eight
    // neighbours inside the map.
    for (int i = 1; i < 149; i += 3) Grid().PlantPatch(Vec2i(i, i), 1, -1);
    RunSeconds(1);
    const int index = 1 + 150;
    ASSERT_EQ(Grid().grassTeamIdLerp()[index], 1);

    // The owner changes within the step, but the displayed colour lags: it is still 1 two frames
    // later and 0 after another half second.
    Grid().CellularAutomata(2);
    EXPECT_EQ(TilesOf(1), 0);
    RunFrames(2);
    EXPECT_EQ(Grid().grassTeamIdLerp()[index], 1);
    RunSeconds(0.5f);
    EXPECT_EQ(Grid().grassTeamIdLerp()[index], 0);
}

TEST_F(GridTest, AnEvenBrushLeansTowardTheNearerEdgeAndPaintsATileOnlyAsItEnters) {
    Open("{GrassManager: {m_automataGrowthSpeed: 0}, children: {Brush: {GrassTilePainter: {m_scale: 2.9}}}}");
    Play();
    GrassTilePainter& brush = ComponentOn<GrassTilePainter>("Brush");
    // A scale of 2.9 covers two tiles a side. At x = 3.2 the brush stands at 33.2 in tiles, nearer
    // the lower edge of tile 33, so it takes 32 and 33; 3.7 takes 33 and 34. The tie at 2.5 goes
    // to the lower side.
    for (const auto& [x, firstColumn] : {std::pair(3.2f, 32), {3.7f, 33}, {2.5f, 31}}) {
        brush.Object().SetPosition({x, 0, 0.2f});
        RunFrames();
        const Vec2i first(firstColumn, 29);
        EXPECT_THAT(brush.lastAffectedTiles(), ElementsAre(first, first + Vec2i(1, 0), first + Vec2i(0, 1), first + 1));
    }

    Grid().CheatWin(1);
    int won = 0;
    brush.OnTilePainted.Connect(brush, [&](float) { ++won; });
    RunFrames();
    EXPECT_EQ(won, 0);
    // From 2.5 to 1.4 the brush goes from columns 31 and 32 to 30 and 31. Column 30 is new, and
    // its two tiles count.
    brush.Object().Translate(kRight * -1.1f);
    RunFrames();
    EXPECT_EQ(won, 2);
}

TEST_F(GridTest, ACleanerErasesOnlyOtherTeamsPaint) {
    Open();
    PaintAround("111101111");
    SceneObject::Create("Cleaner").Add<GrassTileCleaner>().SetScale(2);
    RunFrames();
    EXPECT_EQ(TilesOf(1), 0);
    EXPECT_EQ(TilesOf(0), 1);
}

TEST_F(GridTest, TheSearchFindsTheNearestTileAcrossMudButNotAcrossNothing) {
    // Tile (2, 0) is nearer in a straight line, but the two empty tiles cut it off from the
    // corner, so the way to it leads round them. (0, 3) is reached across the mud.
    Open("{}", {{{1, 0}, TILE_STATE::EMPTY}, {{1, 1}, TILE_STATE::EMPTY}, {{0, 1}, TILE_STATE::MUD}});
    Grid().PlantPatch(Vec2i(2, 0), 1, -1);
    Grid().PlantPatch(Vec2i(0, 3), 1, -1);
    const auto search = [](std::vector<Vec2i> ignored) -> std::optional<Vec2i> {
        // Starts as -1, so that the check for Vec2i() below proves that a failed search resets it.
        Vec2i found(-1);
        if (Grid().SearchClosestTileToPaint({-5, -5}, 0, TeamCompareFunctions::EnemyTeam, found, ignored, true))
            return found;
        EXPECT_EQ(found, Vec2i());
        return std::nullopt;
    };
    EXPECT_EQ(search({}), Vec2i(0, 3));
    EXPECT_EQ(search({{0, 3}}), Vec2i(2, 0));
    EXPECT_EQ(search({{0, 3}, {2, 0}}), std::nullopt);
}

TEST_F(GridTest, MarchingSquaresFaceUpInEveryCaseAndNeverOutgrowTheirBuffers) {
    Open("{MeshRenderer: {}, GrassMarchingCubes: {}}");
    const auto areaOfMesh = [&] {
        RunFrames();
        const MeshData& mesh = GroundMesh();
        float area = 0;
        for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.positions.at(mesh.triangles[i + k]); };
            const float part = Cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
            EXPECT_GE(part, 0);
            area += part;
        }
        return area;
    };
    // Areas add up over squares whose corners are the tiles' centres. A lone tile puts a triangle
    // of 0.125 into each of four squares, 0.5 together; a 2x2 block has one full square, four
    // halves and four such triangles, 1 + 2 + 0.5 = 3.5.
    for (const auto& [around, area] : {std::pair("....0....", 0.5f),
                                       {"00.00....", 3.5f},
                                       {"0...0....", 1.5f},
                                       {".0.0.....", 1.5f},
                                       {"01.10....", 1.25f},
                                       {"10.01....", 1.25f},
                                       {"0000.0000", 8.0f}}) {
        Grid().CheatWin(kNoTeam);
        PaintAround(around);
        EXPECT_FLOAT_EQ(areaOfMesh(), area) << around;
    }

    Grid().CheatWin(0);
    // A fully painted grid runs into the limit: MAX_SIZE / 3 triangles of area 0.5 make MAX_SIZE /
    // 6.
    EXPECT_EQ(areaOfMesh(), GrassMarchingCubes::MAX_SIZE / 6);
}

TEST_F(GridTest, TheSmoothRenderersEncodeEachTeamsGrowth) {
    const auto colorsWith = [&](const std::string& renderer, size_t verticesPerTile) {
        Open("{MeshRenderer: {}, " + renderer + "}");
        PaintAround("...012...");
        RunSeconds(2);
        const size_t middle = 30 + 30 * 60;
        std::string colors;
        for (const size_t tile : {middle - 1, middle, middle + 1})
            colors += GroundMesh().colors[tile * verticesPerTile].ToHex() + " ";
        return colors;
    };
    EXPECT_EQ(colorsWith("GrassGround2: {}", 1), "FF0000FF 00FFFF00 00000000 ");
    EXPECT_EQ(colorsWith("GrassGround: {m_teamId: 2}", 1), "FFFFFF00 FFFFFF00 FFFFFFFF ");
    EXPECT_EQ(colorsWith("GrassTesselation: {teamId: 1}", 4), "FFFFFF00 FFFFFFFF FFFFFF00 ");
}

TEST_F(GridTest, ALevelsDrawingGivesItsTilesAreasCollidersAndPlaces) {
    const auto open = [&](const std::string& drawing) {
        OpenScene(R"(
base: levels/Base
include: BareGrid
objects: {Ground: remove, Start: {TileMarks: {mark: P}}}
set: {Level/Level: {drawing: ")" +
                  drawing + "\"}}");
    };
    // The doubled backslash leaves \n for YAML to turn into a line break. Rows run down from z =
    // 1.5 and columns up from x = -1.5, so the o stands at (-0.5, 0.5) and the blank at (0.5,
    // -0.5).
    open("TT.T\\n.o~T\\nP. .\\n....");
    RunFrames();

    // 16 tiles, less the o, the ~ and the blank.
    EXPECT_EQ(GameManager::instance->m_maxPossibleScore, 13);
    ASSERT_EQ(Grid().m_treeAreas.size(), 2u);
    EXPECT_EQ(Grid().ArrayPosToWorld(Grid().m_treeAreas[1].m_list.at(1)), Vec3(1.5f, 0, 0.5f));
    EXPECT_TRUE(Grid().IsMudTile(Vec3(0.5f, 0, 0.5f)));
    EXPECT_EQ(ObjectNamed("Start").Position(), Vec3(-1.5f, 0, -0.5f));

    const auto heightAt = [](float x, float z) {
        const auto hit = Physics::Raycast({{x, 5, z}, -kUp}, 10);
        return hit ? RoundToInt(hit->point.y) : -1;
    };
    EXPECT_EQ(heightAt(-0.5f, 0.5f), 1);
    EXPECT_EQ(heightAt(-0.5f, -0.5f), 0);
    EXPECT_EQ(heightAt(0.5f, -0.5f), -1);

    open("..\\nP?");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'?' in row 2")));
    open("P" + std::string(300, '.'));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("256 tiles")));
}

}  // namespace
}  // namespace smudgery
