/*
 * Works out the next state of each paint tile from its neighbours, and eases the displayed paint
 * toward the result. The first job reads the live arrays and writes the working ones, which must
 * start as copies of the live ones, because a tile that doesn't change is left unwritten. The
 * second job works on the display arrays alone and only reads the live ones.
 */
#include "arena/CellularAutomata.h"

#include <algorithm>

#include "match/TeamCompareFunctions.h"

namespace smudgery {
namespace {

/// An old colour that has faded to this is gone.
constexpr float kFadedOut = 0.01f;

}  // namespace

void CellularAutomataJob::Execute(int begin, int end) const {
    for (int index = begin; index < end; ++index) Execute(index);
}

void CellularAutomataJob::Execute(int index) const {
    const int team = m_grassTeamId[index];
    // An unpainted tile is -1 and passes this test; teams above 1 keep their tiles untouched.
    if (!m_isValidTile[index] || team > 1) return;

    const NCount count = CountNeighbours(index / m_mapSizeX, index % m_mapSizeX, 1);
    int& nextTeam = workingGrassTeamId[index];
    float& nextGrowth = workingGrassGrowth[index];

    if (team == kNoTeam) {
        // A tie gives birth to nothing, however many neighbours there are. With a birth count of
        // 3, counts of 3 and 2 give the tile to team 0, while 3 and 3 leave it empty.
        if (count.nTeam0 == count.nTeam1 || std::max(count.nTeam0, count.nTeam1) < m_birthCount) return;
        const int born = count.nTeam0 > count.nTeam1 ? 0 : 1;
        if (m_teamsOut[born]) return;
        nextTeam = born;
        // New paint starts at one step's growth, and counts as a neighbour only once it reaches
        // kStrongGrowth.
        nextGrowth = delta;
        return;
    }

    const bool surrounded = (team == 0 ? count.nTeam1 : count.nTeam0) >= m_changeTeams;
    const bool supported = (team == 0 ? count.nTeam0 : count.nTeam1) > 0;
    // Being surrounded outweighs support: with a threshold of 4, a tile of team 0 beside four
    // strong tiles of team 1 shrinks even if it has strong neighbours of its own.
    if (supported && !surrounded) {
        nextGrowth = std::min(m_grassGrowth[index] + delta, 1.0f);
        return;
    }

    // The team changes only when the growth is used up. From 0.25 with a delta of 0.125, the first
    // step leaves 0.125 and the second reaches 0 and settles the tile's fate.
    nextGrowth = std::max(m_grassGrowth[index] - delta, 0.0f);
    if (nextGrowth > 0) return;
    if (surrounded) {
        // A team that is out takes no tile, and this one keeps what it is losing to it.
        if (!m_teamsOut[1 - team]) nextTeam = 1 - team;
    } else if (m_freesWitheredTiles) {
        nextTeam = kNoTeam;
    }
}

// A size of 1 looks at the eight tiles around this one. Tiles off the map or not valid count as
// having no team, and paint that is still weak counts nowhere, so the three counts can add up to
// less than eight.
CellularAutomataJob::NCount CellularAutomataJob::CountNeighbours(int y, int x, int size) const {
    NCount count;
    for (int row = y - size; row <= y + size; ++row) {
        for (int column = x - size; column <= x + size; ++column) {
            if (row == y && column == x) continue;
            const int index = column + row * m_mapSizeX;
            const bool inside = row >= 0 && column >= 0 && row < m_mapSizeY && column < m_mapSizeX;
            // The bounds are tested before the index is used, since a column past the edge would
            // land in another row: on a map 10 wide, column 10 of row 2 gives index 30, which is
            // column 0 of row 3.
            const int team = inside && m_isValidTile[index] ? m_grassTeamId[index] : kNoTeam;
            if (team == kNoTeam) {
                ++count.noTeam;
            } else if (m_grassGrowth[index] >= kStrongGrowth) {
                count.nTeam0 += team == 0;
                count.nTeam1 += team == 1;
            }
        }
    }
    return count;
}

void GrowthLerpJob::Execute(int begin, int end) const {
    for (int index = begin; index < end; ++index) Execute(index);
}

void GrowthLerpJob::Execute(int index) const {
    if (!m_isValidTile[index]) return;
    float& shown = m_grassGrowthLerp[index];
    if (m_grassTeamId[index] == m_grassTeamIdLerp[index]) {
        shown += (m_grassGrowth[index] - shown) * m_lerpDelta;
        return;
    }
    // Each call takes a share of what is left, which may never reach 0 exactly, so the cut-off
    // below ends the fade. At a share of 0.5, 0.016 falls to 0.008 and is taken as gone.
    shown -= shown * m_lerpDeltaDissapear;
    if (shown > kFadedOut) return;
    shown = 0;
    // Only now does the display take the new team; its colour grows from 0 in later calls.
    m_grassTeamIdLerp[index] = m_grassTeamId[index];
}

}  // namespace smudgery
