/*
 * Moves a game mode's tier up or down by streaks of wins and losses, and turns that record into
 * text and back. AddResult lengthens or restarts the streak, then asks CheckDifficulty, which
 * changes nothing itself, for the tier that the threshold table gives. From a fresh EASY record
 * one win leads to MID, and two more in a row to HARD.
 */
#include "match/Difficulty.h"

#include <fmt/core.h>

#include <array>

#include "foundation/SaturatingAdd.h"
#include "foundation/text/Parse.h"

namespace smudgery {
namespace {

constexpr int kNever = -1;

struct Thresholds {
    int winsToMoveUp;
    int lossesToMoveDown;
};

constexpr std::array<Thresholds, 4> s_changePameters{{{1, kNever}, {2, 2}, {2, 2}, {kNever, 1}}};

}  // namespace

Difficulty::Level Difficulty::CheckDifficulty(Level level, bool isWinning, int rowNum) {
    const auto tier = static_cast<size_t>(level);
    if (tier >= s_changePameters.size()) return level;
    const int needed = isWinning ? s_changePameters[tier].winsToMoveUp : s_changePameters[tier].lossesToMoveDown;
    // kNever needs a test of its own: as -1 it would count as reached by a streak of any length,
    // and at EASY tier - 1 would wrap round.
    if (needed == kNever || rowNum < needed) return level;
    return static_cast<Level>(isWinning ? tier + 1 : tier - 1);
}

void DifficultyInfo::AddResult(bool won) {
    m_rowNum = won == m_isWinningRow ? SaturatingAdd(m_rowNum, 1) : 1;
    m_isWinningRow = won;
    const Difficulty::Level level = Difficulty::CheckDifficulty(m_level, won, m_rowNum);
    if (level != m_level) m_rowNum = 0;
    m_level = level;
}

std::string DifficultyInfo::ToString(char separator) const {
    return fmt::format("{1}{0}{2}{0}{3}", separator, EnumName(m_level), m_rowNum, BoolText(m_isWinningRow));
}

void DifficultyInfo::FromString(std::string_view text, char separator) { FromStrings(Split(text, separator), 0); }

void DifficultyInfo::FromStrings(std::span<const std::string_view> parts, size_t startIndex) {
    if (parts.size() < startIndex + 3) throw std::invalid_argument("a difficulty has three parts");
    *this = {ParseMember<Difficulty::Level>(parts[startIndex]), ParseInt(parts[startIndex + 1]),
             ParseBool(parts[startIndex + 2])};
}

}  // namespace smudgery
