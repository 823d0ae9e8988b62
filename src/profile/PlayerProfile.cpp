/*
 * Changes the player's progress in memory: trophies and rivals, match counts and difficulty, seen
 * and unseen lists, first-time steps and the live-ops rotation. Counters saturate instead of
 * overflowing. Nothing is written to disk here; a change sets m_needsSaving, which a later save
 * looks at. Timed features store the moment at which they end, and finishing the first-time
 * experience sets the rotation going.
 */
#include "profile/PlayerProfile.h"

#include "engine/core/TextRules.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "foundation/SaturatingAdd.h"
#include "foundation/text/Parse.h"
#include "match/GameConstants.h"
#include "match/GameManager.h"
#include "profile/LiveOpsConfig.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {
namespace {

constexpr int kSecondsPerHour = 3600;
// The widening comes before the multiplication, so the product is worked out in 64 bits.
constexpr int64_t kDoubleTrophySeconds = int64_t{GameConstants::DOUBLE_TROPHY_TIMER} * kSecondsPerHour;

// Every timestamp set in these methods comes from this clock, so they can be compared with each
// other directly.
int64_t Now() { return Time::UnixSeconds() - GameConstants::EPOCH; }

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

// Takes out one occurrence only, so a value that was added twice is still found afterwards. A
// value that isn't there changes nothing.
void RemoveFirst(std::vector<int>& list, int value) {
    if (const auto found = std::ranges::find(list, value); found != list.end()) list.erase(found);
}

}  // namespace

PlayerProfile::PlayerProfile() : m_startTimestamp(Now()) {
    // Draws again on exactly 1, so that the value times the number of variants stays within the
    // list.
    do {
        m_startRandom = Random::Value();
    } while (m_startRandom >= 1);
}

std::string PlayerProfile::CleanName(std::string_view text, size_t longest, std::string_view refused) {
    const std::u32string refusedLetters(refused.begin(), refused.end());
    // Trimming comes last, so a name cut at the limit can't end in white space, and text made only
    // of white space becomes empty.
    return std::string(Trim(TypedLine(text, static_cast<int>(longest), refusedLetters)));
}

void PlayerProfile::IncreaseTrophies(int trophies) {
    m_trophies = SaturatingAdd(m_trophies, trophies);
    m_needsSaving = true;
}

void PlayerProfile::AddTotalTrophies(int trophies) {
    AddMatchTrophies(trophies);
    ReportRanking(trophies);
}

void PlayerProfile::AddMatchTrophies(int trophies) {
    IncreaseTrophies(trophies);
    // Without a match there is no range to draw from, and the rivals gain nothing. Their new
    // totals need no dirty mark of their own, as IncreaseTrophies has just set it.
    const GameManager* match = GameManager::instance.Get();
    for (LeaderboardEntry& rival : GetLeaderboardEntries()) {
        const int gain = match ? Random::Range(match->m_minAddedTrophies, match->m_maxAddedTrophies) : 0;
        rival.m_trophies = SaturatingAdd(rival.m_trophies, gain);
    }
}

void PlayerProfile::ReportRanking(int trophiesAchieved) {
    // A tie does not rank above the player.
    const auto ahead = std::ranges::count_if(
        GetLeaderboardEntries(), [this](const LeaderboardEntry& rival) { return rival.m_trophies > m_trophies; });
    // The rank is one more than the number of rivals ahead: a player with 50 against rivals with
    // 70, 50 and 30 is second. It has to be worked out after the rivals have moved on, as
    // AddTotalTrophies does.
    CustomAnalyticsManager::Instance().Report_GeneralRanking(trophiesAchieved, m_trophies, 1 + static_cast<int>(ahead));
}

void PlayerProfile::StartDoubleTrophy() {
    m_doubleTrophyTimeStamp = Now() + kDoubleTrophySeconds;
    m_needsSaving = true;
}

void PlayerProfile::HoldWait(int64_t& end, int64_t period) {
    // Only an end that lies too far ahead is moved. With now at 1000 and a period of 300, an end
    // of 5000 becomes 1300, while 1200 or one already past stays, and the profile isn't marked
    // dirty.
    const int64_t latest = Now() + period;
    if (end <= latest) return;
    end = latest;
    m_needsSaving = true;
}

void PlayerProfile::HoldDoubleTrophyWait() { HoldWait(m_doubleTrophyTimeStamp, kDoubleTrophySeconds); }

void PlayerProfile::HoldLiveOpsWait(const LiveOpsConfig& config) {
    // The change ends the current mode's time, or the wait for the first one.
    const auto* current = config.ModeAt(m_currentGameModeIndex);
    // Without a current mode, as with index -1, the wait is the one before the first mode, so its
    // own duration is the limit.
    HoldWait(m_gameModeChangeTimestamp, current ? current->m_timeActive : config.m_firstUnlockDuration);
}

void PlayerProfile::IncreaseGamesStarted() {
    m_numGamesStarted = SaturatingAdd(m_numGamesStarted, 1);
    m_needsSaving = true;
}

void PlayerProfile::IncreaseGamesPlayed() {
    m_gamesPlayed = SaturatingAdd(m_gamesPlayed, 1);
    m_completedMatches = SaturatingAdd(m_completedMatches, 1);
    m_needsSaving = true;
}

void PlayerProfile::IncreaseGamesWon(bool isTutorial, GameMode gameMode) {
    m_gamesWon = SaturatingAdd(m_gamesWon, 1);
    // A tutorial win counts as a game won but leaves the difficulty alone; a tutorial loss leaves
    // no trace at all.
    if (!isTutorial) m_difficultySettings[gameMode].AddResult(true);
    m_needsSaving = true;
}

void PlayerProfile::IncreaseGamesLost(bool isTutorial, GameMode gameMode) {
    if (isTutorial) return;
    m_difficultySettings[gameMode].AddResult(false);
    m_needsSaving = true;
}

Difficulty::Level PlayerProfile::GetDifficulty(GameMode gameMode) const {
    // Find adds no entry for an unplayed mode, where the subscript used for recording results
    // would make one.
    const DifficultyInfo* info = m_difficultySettings.Find(gameMode);
    return info ? info->m_level : Difficulty::Level::EASY;
}

void PlayerProfile::AddClaimedReward(int id) {
    m_claimedRewards.push_back(id);
    m_needsSaving = true;
}

bool PlayerProfile::HasClaimedReward(int id) const { return Contains(m_claimedRewards, id); }

void PlayerProfile::AddUnseenColor(int id) {
    m_unseenColors.push_back(id);
    m_needsSaving = true;
}

void PlayerProfile::RemoveUnseenColor(int id) {
    RemoveFirst(m_unseenColors, id);
    m_needsSaving = true;
}

bool PlayerProfile::IsColorUnseen(int id) const { return Contains(m_unseenColors, id); }

void PlayerProfile::AddUnseenGameMode(int id) {
    m_unseenGameModes.push_back(id);
    m_needsSaving = true;
}

void PlayerProfile::RemoveUnseenGameMode(int id) {
    RemoveFirst(m_unseenGameModes, id);
    m_needsSaving = true;
}

bool PlayerProfile::IsGameModeUnseen(int id) const { return Contains(m_unseenGameModes, id); }

bool PlayerProfile::HasDiscoveredCharacter(const std::string& character) const {
    return Contains(m_discoveredCharacters, character);
}

void PlayerProfile::AddDiscoveredCharacter(const std::string& character) {
    if (HasDiscoveredCharacter(character)) return;
    m_discoveredCharacters.push_back(character);
    m_needsSaving = true;
}

bool PlayerProfile::HasSeenTutorial(GameMode gameMode) const { return Contains(m_seenTutorials, gameMode); }

void PlayerProfile::AddSeenTutorial(GameMode gameMode) {
    if (HasSeenTutorial(gameMode)) return;
    m_seenTutorials.push_back(gameMode);
    m_needsSaving = true;
}

std::vector<LeaderboardEntry>& PlayerProfile::GetLeaderboardEntries() {
    // An absent list becomes an empty one here without marking the profile dirty. The caller gets
    // the stored list itself, so edits through the reference must set m_needsSaving.
    return m_leaderboardEntries ? *m_leaderboardEntries : m_leaderboardEntries.emplace();
}

void PlayerProfile::SetLeaderboardEntries(std::vector<LeaderboardEntry> entries) {
    if (m_leaderboardEntries && !m_leaderboardEntries->empty()) return;
    m_leaderboardEntries = std::move(entries);
    m_needsSaving = true;
}

int PlayerProfile::AddFtuxCounter(FTUX_STEP step) {
    const int* earlier = m_ftuxCounter.Find(step);
    // The first call for a step stores 0, the second 1 and the third 2, so the stored number
    // counts repeats, not calls.
    const int count = earlier ? SaturatingAdd(*earlier, 1) : 0;
    m_ftuxCounter[step] = count;
    m_needsSaving = true;
    return count;
}

void PlayerProfile::FinishFTUX() {
    // Later calls stop here, so they don't touch the rotation.
    if (m_ftuxDone) return;
    Change(m_ftuxDone, true);
    StartLiveOps();
}

void PlayerProfile::StartLiveOps() {
    const LiveOpsConfig& config = LiveOpsConfig::Load();
    // Comes before the test below, so that an end set far in the future is first pulled back to
    // one period from now.
    HoldLiveOpsWait(config);
    if (m_gameModeChangeTimestamp >= Now()) return;
    // A fresh profile has -1 as its next index, so its first pass takes the other branch, which
    // sets the index to 0 and waits m_firstUnlockDuration. Once that has passed, mode 0 becomes
    // current and its m_timeActive starts.
    if (const auto* next = config.ModeAt(m_nextGameModeIndex)) {
        m_currentGameModeIndex = m_nextGameModeIndex;
        // The list holds at least one mode here, so the range isn't empty. The draw may pick the
        // mode that is just starting.
        m_nextGameModeIndex = Random::Range(0, static_cast<int>(config.m_liveOpsModes.size()));
        // Time runs from now, not from the old end, so a long absence moves the rotation one step
        // and doesn't replay those missed.
        m_gameModeChangeTimestamp = Now() + next->m_timeActive;
    } else {
        m_nextGameModeIndex = 0;
        m_gameModeChangeTimestamp = Now() + config.m_firstUnlockDuration;
    }
    m_needsSaving = true;
}

}  // namespace smudgery
