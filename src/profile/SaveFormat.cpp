// The profile as the text of the save file: one "key:value" line for each field. docs/saving.md describes it.

#include "engine/core/Log.h"
#include "foundation/text/Parse.h"
#include "profile/PlayerProfile.h"

namespace smudgery {
namespace {

using Profile = PlayerProfile;

constexpr char kAfterKey = Profile::FIRST_LEVEL_SEPARATOR;
constexpr char kAfterItem = Profile::SECOND_LEVEL_SEPARATOR;
constexpr char kInsideItem = Profile::THIRD_LEVEL_SEPARATOR;
constexpr size_t kMostLinesNamed = 30;
constexpr size_t kLongestQuote = 60;

// Writing values.

std::string Text(const std::string& value) { return value; }
std::string Text(bool value) { return BoolText(value); }
std::string Text(int value) { return std::to_string(value); }
std::string Text(int64_t value) { return std::to_string(value); }
std::string Text(float value) { return FloatText(value); }
std::string Text(const DifficultyInfo& info) { return info.ToString(kInsideItem); }
std::string Text(const LeaderboardEntry& entry) { return entry.m_name + kInsideItem + Text(entry.m_trophies); }

template <class E>
requires std::is_enum_v<E> std::string Text(E value) { return std::string(EnumName(value)); }

template <class Key, class Value>
std::string Text(const std::pair<Key, Value>& entry) {
    return Text(entry.first) + kInsideItem + Text(entry.second);
}

template <std::ranges::range List>
std::string Text(const List& items) {
    std::string text;
    for (const auto& item : items) text += Text(item) + kAfterItem;
    return text;
}

template <class T>
std::string Text(const std::optional<T>& value) {
    return Text(*value);
}

// Reading values. Each throws std::invalid_argument for a text that is none.

std::vector<std::string_view> Parts(std::string_view text, char separator, size_t atLeast) {
    std::vector<std::string_view> parts = Split(text, separator, EmptyPieces::Drop);
    if (parts.size() < atLeast) throw std::invalid_argument("a part is missing");
    return parts;
}

void Parse(std::string_view text, std::string& value) { value = text; }
void Parse(std::string_view text, bool& value) { value = ParseBool(text); }
void Parse(std::string_view text, int& value) { value = ParseInt(text); }
void Parse(std::string_view text, int64_t& value) { value = ParseInt64(text); }
void Parse(std::string_view text, float& value) { value = ParseFloat(text); }

void Parse(std::string_view text, LeaderboardEntry& entry) {
    const auto parts = Parts(text, kInsideItem, 2);
    entry = {std::string(parts[0]), ParseInt(parts[1])};
}

template <class E>
requires std::is_enum_v<E>
void Parse(std::string_view text, E& value) { value = ParseMember<E>(text); }

template <class T>
void Parse(std::string_view text, std::vector<T>& list) {
    for (const std::string_view item : Parts(text, kAfterItem, 0)) Parse(item, list.emplace_back());
}

template <class Key, class Value>
void Parse(std::string_view text, OrderedMap<Key, Value>& map) {
    for (const std::string_view item : Parts(text, kAfterItem, 0)) {
        const auto parts = Parts(item, kInsideItem, 2);
        Value& value = map[ParseMember<Key>(parts[0])];
        if constexpr (std::is_same_v<Value, DifficultyInfo>) {
            value.FromStrings(parts, 1);
        } else {
            Parse(parts[1], value);
        }
    }
}

template <class T>
void Parse(std::string_view text, std::optional<T>& value) {
    Parse(text, value.emplace());
}

// The lines.

/// Reading a line changes the profile only when the whole of its value is good.
struct Line {
    std::string_view key;
    std::string (*write)(const Profile&);
    void (*read)(std::string_view, Profile&);
    /// Null for a line that is always written.
    bool (*isWritten)(const Profile&) = nullptr;
};

template <auto Member>
std::string WriteField(const Profile& profile) {
    return Text(profile.*Member);
}

template <auto Member>
void ReadField(std::string_view text, Profile& profile) {
    std::remove_cvref_t<decltype(profile.*Member)> value{};
    Parse(text, value);
    profile.*Member = std::move(value);
}

template <auto Member>
constexpr Line Field(std::string_view key, bool (*isWritten)(const Profile&) = nullptr) {
    return {key, WriteField<Member>, ReadField<Member>, isWritten};
}

void ReadTrophies(std::string_view text, Profile& profile) {
    profile.m_trophies = profile.m_lastTrophies = ParseInt(text);
}

std::string WriteLiveOps(const Profile& profile) {
    return fmt::format("{1}{0}{2}{0}{3}", kAfterItem, profile.m_currentGameModeIndex, profile.m_nextGameModeIndex,
                       profile.m_gameModeChangeTimestamp);
}

void ReadLiveOps(std::string_view text, Profile& profile) {
    const auto parts = Parts(text, kAfterItem, 3);
    std::tie(profile.m_currentGameModeIndex, profile.m_nextGameModeIndex, profile.m_gameModeChangeTimestamp) =
        std::tuple(ParseInt(parts[0]), ParseInt(parts[1]), ParseInt64(parts[2]));
}

/// Unlike the others, a second line of these adds to the first.
void ReadSeenTutorials(std::string_view text, Profile& profile) {
    std::vector<GameMode> modes;
    Parse(text, modes);
    profile.m_seenTutorials.insert(profile.m_seenTutorials.end(), modes.begin(), modes.end());
}

void ReadDoubleTrophyTimeStamp(std::string_view text, Profile& profile) {
    try {
        profile.m_doubleTrophyTimeStamp = ParseInt64(text);
    } catch (const std::invalid_argument&) {
        profile.m_doubleTrophyTimeStamp = 0;
    }
}

constexpr Line kLines[] = {
    Field<&Profile::m_name>("name"),
    Field<&Profile::m_startTimestamp>("start_timestamp"),
    Field<&Profile::m_startRandom>("start_random"),
    Field<&Profile::m_tutorialDone>("tutorial_done"),
    Field<&Profile::m_lastTipByGameMode>("last_tip_by_game_mode"),
    Field<&Profile::m_numGamesStarted>("games_started"),
    Field<&Profile::m_selectedCharacter>("selected_char"),
    Field<&Profile::m_selectedColor>("selected_color"),
    Field<&Profile::m_selectedGameMode>("selected_game_mode"),
    Field<&Profile::m_bestScore>("score"),
    {"trophies", WriteField<&Profile::m_trophies>, ReadTrophies},
    Field<&Profile::m_trophyroadFinished>("trophy_road_finished"),
    Field<&Profile::m_claimedRewards>("claimed_rewards"),
    Field<&Profile::m_unseenGameModes>("unseen_gamemodes"),
    Field<&Profile::m_unseenColors>("unseen_colors"),
    Field<&Profile::m_leaderboardEntries>("leaderboard_entries",
                                          [](const Profile& p) { return p.m_leaderboardEntries.has_value(); }),
    Field<&Profile::m_difficultySettings>("difficulties",
                                          [](const Profile& p) { return !p.m_difficultySettings.empty(); }),
    {"live_ops_game_modes", WriteLiveOps, ReadLiveOps},
    {"seen_tutorials", WriteField<&Profile::m_seenTutorials>, ReadSeenTutorials,
     [](const Profile& p) { return !p.m_seenTutorials.empty(); }},
    Field<&Profile::m_completedMatches>("completed_matches"),
    Field<&Profile::m_gamesPlayed>("games_played"),
    Field<&Profile::m_gamesWon>("games_won"),
    Field<&Profile::m_ftuxDone>("ftux_done", [](const Profile& p) { return p.m_ftuxDone; }),
    Field<&Profile::m_ftuxCounter>("ftux", [](const Profile& p) { return !p.m_ftuxDone; }),
    Field<&Profile::m_discoveredCharacters>("characters_discovered"),
    {"double_trophy_timestamp", WriteField<&Profile::m_doubleTrophyTimeStamp>, ReadDoubleTrophyTimeStamp},
};

/// An unknown key is no mistake: a later version may have written it.
void ReadLine(std::string_view text, Profile& profile) {
    if (Trim(text).empty()) return;
    const std::vector<std::string_view> parts = Split(text, kAfterKey);
    if (parts.size() < 2) throw std::invalid_argument("it has no value");
    const Line* line = std::ranges::find(kLines, parts[0], &Line::key);
    if (line != std::end(kLines)) line->read(parts[1], profile);
}

/// Short, and safe to print whatever the file held.
std::string Quote(std::string_view line) {
    std::string quote(line.substr(0, kLongestQuote));
    std::ranges::replace_if(
        quote, [](char c) { return c < ' ' || c > '~'; }, '?');
    return quote;
}

}  // namespace

std::string PlayerProfile::SaveToString() const {
    std::string text;
    for (const Line& line : kLines) {
        if (line.isWritten && !line.isWritten(*this)) continue;
        text += fmt::format("{}{}{}\n", line.key, kAfterKey, line.write(*this));
    }
    return text;
}

bool PlayerProfile::LoadFromString(std::string_view text) {
    size_t number = 0;
    size_t skipped = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++number;
        try {
            ReadLine(line, *this);
        } catch (const std::invalid_argument& error) {
            if (++skipped > kMostLinesNamed) continue;
            Log::Warning("Skipped line {} of the save file, \"{}\": {}", number, Quote(line), error.what());
        }
    }
    if (skipped > kMostLinesNamed) Log::Warning("Skipped {} more lines of the save file", skipped - kMostLinesNamed);
    return skipped == 0;
}

}  // namespace smudgery
