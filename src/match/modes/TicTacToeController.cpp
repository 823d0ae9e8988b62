/*
 * Referees a square board of totems and leaves the match as soon as one team owns a whole line.
 * Lines() turns the board size into pairs of start and step, TreesOn() collects the totems of such
 * a pair, and OwnerOf() judges them. Owners are read from the totems at each call, so there is no
 * board state to keep in step.
 */
#include "match/modes/TicTacToeController.h"

#include "app/Bus.h"
#include "arena/GrassManager.h"
#include "arena/trees/Tree.h"
#include "engine/assets/Schema.h"
#include "foundation/debug/Debug.h"
#include "match/GameManager.h"

namespace smudgery {
namespace {

const Registration<TicTacToeController> registration;

/// Those of the totems whose owner passes the comparison with the team.
std::vector<Ref<Tree>> Select(std::vector<Ref<Tree>> trees, TeamCompare compare, int teamId) {
    std::erase_if(trees, [&](const Ref<Tree>& tree) { return !compare(tree->TeamId(), teamId); });
    return trees;
}

}  // namespace

void TicTacToeController::Describe(Schema<TicTacToeController>& schema) {
    schema.Field("m_trees", &TicTacToeController::m_trees)
        .Field("m_size", &TicTacToeController::m_size)
        .Field("m_TrophyWinTicTacToe", &TicTacToeController::m_TrophyWinTicTacToe)
        .Field("m_TrophyTowerBuilt", &TicTacToeController::m_TrophyTowerBuilt);
}

void TicTacToeController::OnFirstFrame() {
    if (m_trees.empty()) {
        for (const TreeArea& area : GrassManager::instance->m_treeAreas) m_trees.push_back(area.m_tree);
    }
    // Lines() reaches every index up to m_size * m_size - 1, which is 8 for a size of 3. With
    // fewer totems, the at() calls would throw.
    Debug::Assert(std::ssize(m_trees) == m_size * m_size);
    Bus::Listen(*this, {BroadcastEventType::TREE_CONQUERED});
}

void TicTacToeController::OnBroadcastSignal(BroadcastEventType, const BroadcastEventInfo&) {
    if (CheckWinner() != kNoTeam) GameManager::instance->ExitGame(false);
}

int TicTacToeController::CheckWinner() const {
    for (const Line line : Lines()) {
        if (const int owner = OwnerOf(line); owner != kNoTeam) return owner;
    }
    return kNoTeam;
}

int TicTacToeController::GetNumberOfWinningCombinations(int teamId) const {
    // OwnerOf() answers kNoTeam for an incomplete line, so without the test for a negative team,
    // asking about kNoTeam would count the incomplete lines.
    return static_cast<int>(
        std::ranges::count_if(Lines(), [&](Line line) { return teamId >= 0 && OwnerOf(line) == teamId; }));
}

std::vector<int> TicTacToeController::GetWinningCombinations() const {
    std::vector<int> squares;
    for (const Line line : Lines()) {
        if (OwnerOf(line) == kNoTeam) continue;
        for (int i = 0; i < m_size; ++i) squares.push_back(line.start + i * line.step);
    }
    return squares;
}

std::vector<Ref<Tree>> TicTacToeController::GetWinningTrees() const {
    std::vector<Ref<Tree>> trees;
    for (const int square : GetWinningCombinations()) trees.push_back(m_trees.at(square));
    return trees;
}

int TicTacToeController::GetBuiltTrees(int teamId) const {
    return static_cast<int>(Select(m_trees, TeamCompareFunctions::SameTeam, teamId).size());
}

void TicTacToeController::GetPossibleWins(int teamId, std::vector<Ref<Tree>>& ret, int missingTrees) const {
    ret.clear();
    for (const Line line : Lines()) {
        const auto trees = TreesOn(line);
        const auto free = Select(trees, TeamCompareFunctions::NoTeam, teamId);
        const bool isBlocked = !Select(trees, TeamCompareFunctions::EnemyTeam, teamId).empty();
        // A line that the team already owns has no free squares and so adds nothing. With
        // missingTrees at 1, a line of two own totems and a free square adds that square, and a
        // square that lies on two such lines is added twice.
        if (!isBlocked && std::ssize(free) <= missingTrees) ret.insert(ret.end(), free.begin(), free.end());
    }
}

bool TicTacToeController::IsThereAPossibleWin(int teamId) const {
    std::vector<Ref<Tree>> squares;
    GetPossibleWins(teamId, squares, 1);
    return squares.size() > 1;
}

void TicTacToeController::GetCanditateEnemyTrees(int teamId, std::vector<Ref<Tree>>& ret) const {
    ret.clear();
    for (const Line line : Lines()) {
        const auto theirs = Select(TreesOn(line), TeamCompareFunctions::EnemyTeam, teamId);
        // For a size of 3, lines with two or three opposing totems qualify. A totem that lies on
        // several of them is listed once for each.
        if (std::ssize(theirs) >= m_size - 1) ret.insert(ret.end(), theirs.begin(), theirs.end());
    }
}

bool TicTacToeController::IsThereACandidateEnemtyTree(int teamId) const {
    std::vector<Ref<Tree>> trees;
    GetCanditateEnemyTrees(teamId, trees);
    return !trees.empty();
}

std::vector<TicTacToeController::Line> TicTacToeController::Lines() const {
    std::vector<Line> lines;
    for (int row = 0; row < m_size; ++row) lines.push_back({row * m_size, 1});
    for (int column = 0; column < m_size; ++column) lines.push_back({column, m_size});
    // For a size of 3 these are {0, 4}, which visits squares 0, 4 and 8, and {2, 2}, which visits
    // 2, 4 and 6.
    lines.push_back({0, m_size + 1});
    lines.push_back({m_size - 1, m_size - 1});
    return lines;
}

std::vector<Ref<Tree>> TicTacToeController::TreesOn(Line line) const {
    std::vector<Ref<Tree>> trees;
    for (int i = 0; i < m_size; ++i) trees.push_back(m_trees.at(line.start + i * line.step));
    return trees;
}

int TicTacToeController::OwnerOf(Line line) const {
    const int team = m_trees.at(line.start)->TeamId();
    // The first square names the only team that could own the line; a square of another owner
    // leaves the count short of m_size.
    return std::ssize(Select(TreesOn(line), TeamCompareFunctions::SameTeam, team)) == m_size ? team : kNoTeam;
}

}  // namespace smudgery
