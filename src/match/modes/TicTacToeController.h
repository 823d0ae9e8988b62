#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Broadcaster.h"

namespace smudgery {

class Tree;

/// The totems form a square board, and the first team to own a line wins. Every answer lists the lines in one order:
/// rows, columns, the main diagonal, the other diagonal.
class TicTacToeController : public Component, public IBroadcastListener {
public:
    static void Describe(Schema<TicTacToeController>& schema);

    // The owner of a complete line, or -1.
    int CheckWinner() const;
    int GetWinnerTeamInRow(int startIndex) const { return OwnerOf({startIndex, 1}); }
    int GetWinnerTeamInColumn(int startIndex) const { return OwnerOf({startIndex, m_size}); }

    int GetNumberOfWinningCombinations(int teamId) const;
    /// The squares of every complete line, line after line.
    std::vector<int> GetWinningCombinations() const;
    std::vector<Ref<Tree>> GetWinningTrees() const;
    int GetBuiltTrees(int teamId) const;

    /// The free squares of the unblocked lines in which the team lacks at most `missingTrees`.
    void GetPossibleWins(int teamId, std::vector<Ref<Tree>>& ret, int missingTrees) const;
    /// True from two squares that would each complete a line.
    bool IsThereAPossibleWin(int teamId) const;
    /// The opponents' totems in lines that they hold all but one square of.
    void GetCanditateEnemyTrees(int teamId, std::vector<Ref<Tree>>& ret) const;
    bool IsThereACandidateEnemtyTree(int teamId) const;

    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;

    /// Row by row. When none are authored, the grid's tree areas in their order.
    std::vector<Ref<Tree>> m_trees;
    int m_size = 3;
    /// For each of the winner's lines.
    int m_TrophyWinTicTacToe = 10;
    /// For each totem of a team that didn't win.
    int m_TrophyTowerBuilt = 1;

private:
    struct Line {
        int start;
        int step;
    };

    void OnFirstFrame() override;

    std::vector<Line> Lines() const;
    std::vector<Ref<Tree>> TreesOn(Line line) const;
    int OwnerOf(Line line) const;
};

}  // namespace smudgery
