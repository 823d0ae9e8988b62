#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace smudgery {

/// One step of the paint's life for teams 0 and 1: gaps fill in, lone paint withers, surrounded paint flips. It holds
/// views of the grid's arrays. A tile reads only the live ones and writes only its own element of the working ones, so
/// tiles can run in any order and in parallel.
struct CellularAutomataJob {
    struct NCount {
        int noTeam = 0;
        int nTeam0 = 0;
        int nTeam1 = 0;
    };

    /// Only paint at least this grown counts as a neighbour.
    static constexpr float kStrongGrowth = 0.9f;

    void Execute(int index) const;
    void Execute(int begin, int end) const;
    NCount CountNeighbours(int y, int x, int size) const;

    std::span<const uint8_t> m_isValidTile;
    std::span<const int> m_grassTeamId;
    std::span<const float> m_grassGrowth;
    int m_mapSizeY = 0;
    int m_mapSizeX = 0;
    float delta = 0;
    int m_changeTeams = 4;
    int m_birthCount = 3;
    std::span<int> workingGrassTeamId;
    std::span<float> workingGrassGrowth;
    /// Whether lone paint loses its team once it has withered away.
    bool m_freesWitheredTiles = false;
    /// Teams 0 and 1 when they are out of the match: no tile is born into or flips to them.
    std::array<bool, 2> m_teamsOut{};
};

/// Eases what the ground shows toward what the grid holds. A tile that changes team first fades its old colour out.
struct GrowthLerpJob {
    void Execute(int index) const;
    void Execute(int begin, int end) const;

    std::span<const uint8_t> m_isValidTile;
    std::span<const int> m_grassTeamId;
    std::span<const float> m_grassGrowth;
    float m_lerpDeltaDissapear = 0;
    float m_lerpDelta = 0;
    std::span<int> m_grassTeamIdLerp;
    std::span<float> m_grassGrowthLerp;
};

}  // namespace smudgery
