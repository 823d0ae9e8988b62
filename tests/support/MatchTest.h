#pragma once

#include "arena/GrassManager.h"
#include "arena/trees/Tree.h"
#include "characters/Player.h"
#include "match/GameManager.h"
#include "support/GameTest.h"

namespace smudgery {

/// Plays the game's own maps, in the variant with the item lottery, with bots that stand still.
class MatchTest : public GameTest {
protected:
    /// Runs through the loading screen until play starts. `changes` are the entries of a `set` over the map.
    void StartMatch(const std::string& map, const std::string& changes = {});

    static GameManager& Match() { return *GameManager::instance; }
    static GrassManager& Grid() { return *GrassManager::instance; }
    static Player& Human() { return *Match().m_player; }
    static Player& Enemy() { return *Match().m_enemies.at(0); }

    static Tree& TreeAt(int index) { return *Grid().m_treeAreas.at(index).m_tree; }
    /// Paints the whole area, so that its totem grows.
    static Tree& Conquer(int index, int team, TREE_SKILL_TYPE type = TREE_SKILL_TYPE::NONE);
    /// Leaves each team, in order, with so many tiles outside the tree areas.
    static void DealTiles(const std::vector<int>& counts);
    static int TilesOf(int team) { return static_cast<int>(std::ranges::count(Grid().grassTeamId(), team)); }
};

}  // namespace smudgery
