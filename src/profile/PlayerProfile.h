#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/OrderedMap.h"
#include "match/Difficulty.h"
#include "match/GameMode.h"

namespace smudgery {

struct LiveOpsConfig;

struct LeaderboardEntry {
    std::string m_name;
    int m_trophies = 0;

    bool operator==(const LeaderboardEntry&) const = default;
};

/// All of the player's progress. The operations mark it dirty; whoever writes a field directly sets m_needsSaving.
/// Timestamps are seconds since 1970-01-01 UTC.
class PlayerProfile {
public:
    enum class FTUX_STEP {
        _1_LOADING_DONE,
        _2_CLICKED_PLAY,
        _3_READY,
        _4_GAME_STARTED,
        _5_GAME_IS_DONE,
        _6_NEXT_CLICKED,
        _7_LOADING_DONE,
        _8_CLICKED_PLAY,
        _9_READY,
        _10_GAME_STARTED,
        _11_GAME_IS_DONE,
        _12_NEXT_CLICKED,
        _13_MAIN_MENU,
        _14_SECOND_GAME_STARTED
    };

    // The save file has no escapes, so a name can't hold these.
    static constexpr char FIRST_LEVEL_SEPARATOR = ':';
    static constexpr char SECOND_LEVEL_SEPARATOR = '@';
    static constexpr char THIRD_LEVEL_SEPARATOR = '#';
    /// In letters, as the name entry takes it. A rival's name may carry a decoration of up to four more.
    static constexpr int LONGEST_NAME = 12;
    static constexpr int LONGEST_RIVAL_NAME = LONGEST_NAME + 4;
    static constexpr std::string_view DEFAULT_NAME = "Player";

    PlayerProfile();

    /// The text as the name entry leaves a name: without control characters or `refused` ones, with no more than
    /// `longest` letters, and without white space around it.
    static std::string CleanName(std::string_view text, size_t longest, std::string_view refused = {});

    enum class Read { Whole, InPart, Nothing };

    std::string SaveToString() const;
    /// Skips each line, or item of a list, that can't be parsed, and brings each value into the range that the game
    /// writes, with a warning. `InPart` when there was one, `Nothing` when no line had a known key.
    Read LoadFromString(std::string_view text);

    /// Puts the default in place of each index or name that the game's data doesn't have, with a warning. Returns
    /// whether there was one.
    bool FitToGameData();

    void SetName(const std::string& name) { Change(m_name, name); }
    void SetSelectedCharacter(const std::string& character) { Change(m_selectedCharacter, character); }
    void SetBestScore(float score) { Change(m_bestScore, score); }
    void SetTutorialDone() { Change(m_tutorialDone, true); }

    void IncreaseTrophies(int trophies);
    /// Adds a finished match's trophies, moves the leaderboard's rivals on, and reports the new rank.
    void AddTotalTrophies(int trophies);
    /// AddTotalTrophies without the report, for a match whose trophies may still grow before it is reported.
    void AddMatchTrophies(int trophies);
    /// Reports "general.ranking": what a match earned in all, the total and the rank that it leaves.
    void ReportRanking(int trophiesAchieved);
    void StartDoubleTrophy();
    // A stored wait lasts no longer than its own period from now, so a clock that was set back, or that once ran far
    // ahead, holds nothing for longer than that. These bring it back, and are called wherever the wait is read.
    void HoldDoubleTrophyWait();
    void HoldLiveOpsWait(const LiveOpsConfig& config);

    void IncreaseGamesStarted();
    /// A match played to its end: one more game played, and one more completed match.
    void IncreaseGamesPlayed();
    void IncreaseGamesWon(bool isTutorial, GameMode gameMode);
    void IncreaseGamesLost(bool isTutorial, GameMode gameMode);
    /// EASY for a mode that was never played.
    Difficulty::Level GetDifficulty(GameMode gameMode) const;

    void AddClaimedReward(int id);
    bool HasClaimedReward(int id) const;

    void AddUnseenColor(int id);
    void RemoveUnseenColor(int id);
    bool IsColorUnseen(int id) const;
    bool IsColorSeen(int id) const { return !IsColorUnseen(id); }
    bool IsAnyColorUnseen() const { return !m_unseenColors.empty(); }

    // The id is the mode's number.
    void AddUnseenGameMode(int id);
    void RemoveUnseenGameMode(int id);
    bool IsGameModeUnseen(int id) const;
    bool IsGameModeSeen(int id) const { return !IsGameModeUnseen(id); }
    bool IsAnyGameModeUnseen() const { return !m_unseenGameModes.empty(); }

    bool HasDiscoveredCharacter(const std::string& character) const;
    void AddDiscoveredCharacter(const std::string& character);
    bool HasSeenTutorial(GameMode gameMode) const;
    void AddSeenTutorial(GameMode gameMode);

    /// Makes an empty list when there is none.
    std::vector<LeaderboardEntry>& GetLeaderboardEntries();
    /// Only while the profile has no rows.
    void SetLeaderboardEntries(std::vector<LeaderboardEntry> entries);

    /// Returns how often the step was counted before.
    int AddFtuxCounter(FTUX_STEP step);
    void FinishFTUX();
    /// Moves the live-ops rotation one step on, if that is due.
    void StartLiveOps();

    bool operator==(const PlayerProfile&) const = default;

    bool m_needsSaving = false;
    std::string m_name{DEFAULT_NAME};
    bool m_tutorialDone = false;
    OrderedMap<GameMode, int> m_lastTipByGameMode;
    int m_numGamesStarted = 0;
    std::string m_selectedCharacter;
    int m_selectedColor = 0;
    GameMode m_selectedGameMode = GameMode::PAINT;
    float m_bestScore = 0;
    int m_trophies = 0;
    /// What the trophy road has shown so far. Not saved: loading sets it to m_trophies.
    int m_lastTrophies = 0;
    std::optional<std::vector<LeaderboardEntry>> m_leaderboardEntries;
    OrderedMap<GameMode, DifficultyInfo> m_difficultySettings;
    // The live-ops rotation. Each index is -1 or valid in the live-ops data.
    int m_currentGameModeIndex = -1;
    int m_nextGameModeIndex = -1;
    int64_t m_gameModeChangeTimestamp = -1;
    int m_completedMatches = 0;
    int m_gamesPlayed = 0;
    int m_gamesWon = 0;
    bool m_trophyroadFinished = false;
    std::vector<int> m_claimedRewards;
    std::vector<int> m_unseenGameModes;
    std::vector<int> m_unseenColors;
    /// The end of the double-trophy cool-down.
    int64_t m_doubleTrophyTimeStamp = -1;
    int64_t m_startTimestamp;
    /// Drawn at install; chooses the A/B variant.
    float m_startRandom;
    OrderedMap<FTUX_STEP, int> m_ftuxCounter;
    bool m_ftuxDone = false;
    std::vector<std::string> m_discoveredCharacters;
    std::vector<GameMode> m_seenTutorials;
    /// Lines whose keys this version doesn't know, as they were read: a later version may have written them. They are
    /// written back after the known ones.
    std::vector<std::string> m_unknownLines;

private:
    void HoldWait(int64_t& end, int64_t period);

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        m_needsSaving = true;
    }
};

}  // namespace smudgery
