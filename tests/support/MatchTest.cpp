/*
 * Brings one of the game's maps to the point of play and prepares its ground for a test.
 * StartMatch has to come first, because the painting helpers reach the grid through the match's
 * singletons.
 */
#include "support/MatchTest.h"

#include "characters/input/APlayerInputController.h"
#include "engine/core/Enum.h"

namespace smudgery {

void MatchTest::StartMatch(const std::string& map, const std::string& changes) {
    constexpr int kPatienceInFrames = 900;
    Profile().m_startRandom = 0;
    for (const std::string_view mode : kEnumNames<GameMode>) {
        if (!mode.empty()) Profile().AddSeenTutorial(*ParseEnum<GameMode>(mode));
    }

    OpenScene("base: SC_Map_" + map + "\nset: {" + changes + "}");
    for (int frame = 0; !Match().IsPlaying(); ++frame) {
        // Checked before the frame is run, so the match gets 900 full frames.
        if (frame == kPatienceInFrames) throw std::runtime_error("the match never started");
        RunFrames();
        // Repeated after each frame, so that a controller which turns up late is switched off too.
        for (const Ref<Player>& player : Match().Participants()) {
            if (player != Match().m_player && player->inputController) player->inputController->SetEnabled(false);
        }
    }
}

void MatchTest::DealTiles(const std::vector<int>& counts) {
    Grid().CheatWin(kNoTeam);
    int index = 0;
    for (int team = 0; team < std::ssize(counts); ++team) {
        // The index moves on whether or not a tile counts, and carries over to the next team. With
        // counts {2, 1} and tile 1 not grass, team 0 gets tiles 0 and 2, and team 1 gets tile 3.
        for (int dealt = 0; dealt < counts[team]; ++index) {
            const Vec2i tile = Grid().TileAt(index);
            dealt += Grid().StateOf(tile) == TILE_STATE::GRASS && Grid().PlantPatch(tile, team, -1);
        }
    }
}

Tree& MatchTest::Conquer(int index, int team, TREE_SKILL_TYPE type) {
    TreeAt(index).m_fixedSkillType = type;
    for (const Vec2i& tile : Grid().m_treeAreas.at(index).m_list) Grid().PlantPatch(tile, team, -1);
    return TreeAt(index);
}

}  // namespace smudgery
