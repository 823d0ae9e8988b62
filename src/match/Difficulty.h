#pragma once

#include <span>
#include <string>
#include <string_view>

namespace smudgery {

namespace Difficulty {

enum class Level { EASY, MID, HARD, EXPERT };

/// The tier after a match that brought a streak of wins or of losses to this length.
Level CheckDifficulty(Level level, bool isWinning, int rowNum);

}  // namespace Difficulty

/// One game mode's tier and its current streak.
struct DifficultyInfo {
    Difficulty::Level m_level = Difficulty::Level::EASY;
    int m_rowNum = 0;
    bool m_isWinningRow = false;

    /// Counts a match; a change of tier restarts the streak's length.
    void AddResult(bool won);

    /// "MID#2#True".
    std::string ToString(char separator) const;
    // These throw std::invalid_argument for a malformed record, and then change nothing.
    void FromString(std::string_view text, char separator);
    void FromStrings(std::span<const std::string_view> parts, size_t startIndex);

    bool operator==(const DifficultyInfo&) const = default;
};

}  // namespace smudgery
