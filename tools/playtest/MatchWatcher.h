#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace smudgery {

class GameManager;
class Player;

/// Gathers a match's figures by looking at it after every frame.
class MatchWatcher {
public:
    void Watch();

    /// Covers the tiles and the participants' positions; all zeros outside a match.
    static std::string Hash();
    /// Only inside a match.
    nlohmann::ordered_json Report() const;

private:
    struct Character {
        void Watch(const Player& player);
        void WatchStandstill(const Player& player);

        /// The game counts an item as used when it is used up, which an axe never is.
        int axeSwings = 0;
        bool wasAxeReady = false;
        int falls = 0;
        float longestStandstill = 0;

        bool wasAlive = true;
        Vec3 spot;
        float secondsOnSpot = 0;
    };

    void WatchTrees();

    Ref<GameManager> m_match;
    std::map<Handle, Character> m_characters;
    std::vector<int> m_treeOwners;
    float m_secondsPlayed = 0;
    int m_treesGrown = 0;
    int m_treesFelled = 0;
};

}  // namespace smudgery
