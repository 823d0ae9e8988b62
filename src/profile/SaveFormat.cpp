// The profile as the text of the save file: one "key:value" line for each field. docs/saving.md describes it.

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <limits>
#include <map>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/TextRules.h"
#include "foundation/text/Parse.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace smudgery {
namespace {

using Profile = PlayerProfile;

constexpr std::string_view kFileName = ProfileManager::DEFAULT_FILE_NAME;
constexpr char kAfterKey = Profile::FIRST_LEVEL_SEPARATOR;
constexpr char kAfterItem = Profile::SECOND_LEVEL_SEPARATOR;
constexpr char kInsideItem = Profile::THIRD_LEVEL_SEPARATOR;
constexpr size_t kMostLinesNamed = 30;
constexpr size_t kLongestQuote = 60;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// A share of the ground, in percent.
constexpr float kBestScore = 100;
/// The last tip of a mode that has none.
constexpr int kNoTip = -1;
// Room for the lines of a later version, but not for a file's worth of noise.
constexpr size_t kLongestKey = 64;
constexpr size_t kLongestUnknownValue = 64 << 10;
constexpr size_t kMostUnknownLines = 64;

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

/// Short, and safe to print whatever the file held: a letter of any script stays, a control character or a broken
/// one becomes '?'.
std::string Quote(std::string_view text) {
    constexpr size_t kLongestLetter = 4;
    std::u32string letters =
        utf8::utf8to32(utf8::replace_invalid(std::string(text.substr(0, kLongestQuote * kLongestLetter)), U'?'));
    letters.resize(std::min(letters.size(), kLongestQuote));
    std::ranges::replace_if(letters, IsControlCharacter, U'?');
    return utf8::utf32to8(letters);
}

// Reading values. Each throws std::invalid_argument for a text that is none.

/// What was wrong with a line that was still read: the items of a list that were skipped, or a value that was brought
/// into range.
struct Reading {
    /// The file ends in this line without a line feed, so its value may be cut short.
    bool unterminated = false;
    /// The number of an earlier line that gave the same key, or 0.
    size_t earlierLine = 0;
    std::vector<std::string> faults;
    /// What became of the two values when an earlier line gave the same key.
    std::string again;
};

/// What a line's value is, which decides what becomes of it when the file ends inside it or gives its key again.
enum class Form {
    /// A value that a cut can't be told in, so a last line without its line end is refused. A later line replaces it.
    Single,
    /// Items that each end with a separator, so only a cut item is refused. A second line adds the items that the
    /// first lacks.
    List,
    /// Items as in a list, that together make one table: a later line replaces it, as it does a single value.
    Table,
    /// Items as in a list, of which every line's are appended as they stand. The game has always read the key so, and
    /// a second line is no fault.
    Appended,
};

std::vector<std::string_view> Parts(std::string_view text, char separator, size_t atLeast) {
    std::vector<std::string_view> parts = Split(text, separator, EmptyPieces::Drop);
    if (parts.size() < atLeast) throw std::invalid_argument("a part is missing");
    return parts;
}

/// No text that the game writes begins or ends with white space, but an editor may add some.
void Parse(std::string_view text, std::string& value) { value = Trim(text); }
void Parse(std::string_view text, bool& value) { value = ParseBool(text); }
void Parse(std::string_view text, int& value) { value = ParseInt(text); }
void Parse(std::string_view text, int64_t& value) { value = ParseInt64(text); }
void Parse(std::string_view text, float& value) { value = ParseFloat(text); }

/// The trophies follow the last '#', so a name may hold one.
void Parse(std::string_view text, LeaderboardEntry& entry) {
    const size_t end = text.rfind(kInsideItem);
    if (end == std::string_view::npos) throw std::invalid_argument("a part is missing");
    entry = {std::string(text.substr(0, end)), ParseInt(text.substr(end + 1))};
}

template <class E>
requires std::is_enum_v<E>
void Parse(std::string_view text, E& value) { value = ParseMember<E>(text); }

/// Reads each item of a list, and passes over one that can't be read: a later version may have added a member.
template <class ReadItem>
void ReadItems(std::string_view text, Reading& reading, ReadItem read) {
    const std::vector<std::string_view> items = Split(text, kAfterItem);
    const size_t faultsBefore = reading.faults.size();
    bool anyRead = false;
    for (size_t index = 0; index < items.size(); ++index) {
        const std::string_view item = items[index];
        if (Trim(item).empty()) continue;
        // The game ends every item with its separator, so one at the end of the file without it was cut short.
        if (reading.unterminated && index + 1 == items.size()) {
            reading.faults.push_back(fmt::format("skipped \"{}\", which is cut short", Quote(item)));
            continue;
        }
        try {
            read(item);
            anyRead = true;
        } catch (const std::invalid_argument& error) {
            reading.faults.push_back(fmt::format("skipped \"{}\": {}", Quote(item), error.what()));
        }
    }
    // The game ends every line too, so a list that the file ends in without a line end may have lost the items after
    // its last one, however whole that one is.
    if (reading.unterminated && Trim(items.back()).empty())
        reading.faults.push_back("the file ends in it without a line end, so later items may be cut off");
    // Then the line is refused, and the value that the field had stays.
    if (!anyRead && reading.faults.size() > faultsBefore) {
        const auto skipped = std::span(reading.faults).subspan(faultsBefore);
        throw std::invalid_argument(fmt::format("no item can be read: {}", fmt::join(skipped, "; ")));
    }
}

template <class T>
void Parse(std::string_view text, std::vector<T>& list, Reading& reading) {
    ReadItems(text, reading, [&](std::string_view item) {
        T value{};
        Parse(item, value);
        list.push_back(std::move(value));
    });
}

template <class Key, class Value>
void Parse(std::string_view text, OrderedMap<Key, Value>& map, Reading& reading) {
    ReadItems(text, reading, [&](std::string_view item) {
        const auto parts = Parts(item, kInsideItem, 2);
        const Key key = ParseMember<Key>(parts[0]);
        Value value{};
        if constexpr (std::is_same_v<Value, DifficultyInfo>) {
            value.FromStrings(parts, 1);
        } else {
            Parse(parts[1], value);
        }
        map[key] = value;
    });
}

template <class T>
void Parse(std::string_view text, std::optional<T>& value, Reading& reading) {
    Parse(text, value.emplace(), reading);
}

template <class T>
constexpr bool kIsList = requires(std::string_view text, T& value, Reading& reading) {
    Parse(text, value, reading);
};

// Joining a second line of a list to the first: the items of the first, then those of the second that it lacks.

template <class T>
void KeepBoth(const std::vector<T>& first, std::vector<T>& second) {
    std::vector<T> both = first;
    for (T& item : second) {
        if (std::ranges::find(first, item) == first.end()) both.push_back(std::move(item));
    }
    second = std::move(both);
}

/// A key that both lines give takes the later line's value, as a single value does.
template <class Key, class Value>
void KeepBoth(const OrderedMap<Key, Value>& first, OrderedMap<Key, Value>& second) {
    OrderedMap<Key, Value> both = first;
    for (const auto& [key, value] : second) both[key] = value;
    second = std::move(both);
}

// Bringing values into the range that the game writes. Each returns whether the value changed.

template <class T>
bool Clamp(T& value, T low, T high) {
    const T fitted = std::clamp(value, low, high);
    const bool changed = fitted != value;
    value = fitted;
    return changed;
}

template <class T, T Lowest = 0>
bool AtLeast(T& value) {
    return Clamp(value, Lowest, std::numeric_limits<T>::max());
}

bool FitScore(float& percent) { return Clamp(percent, 0.0f, kBestScore); }

/// Drawn below 1, but seven digits may round it up to 1.
bool FitStartRandom(float& value) { return Clamp(value, 0.0f, 1.0f); }

bool FitStreak(DifficultyInfo& info) { return AtLeast(info.m_rowNum); }

template <auto FitValue, class Key, class Value>
bool FitValues(OrderedMap<Key, Value>& map) {
    bool changed = false;
    OrderedMap<Key, Value> fitted;
    for (auto [key, value] : map) {
        changed = FitValue(value) || changed;
        fitted[key] = value;
    }
    map = std::move(fitted);
    return changed;
}

bool FitName(std::string& name, size_t longest) {
    std::string fitted = Profile::CleanName(name, longest);
    const bool changed = fitted != name;
    name = std::move(fitted);
    return changed;
}

bool FitPlayerName(std::string& name) {
    const bool changed = FitName(name, Profile::LONGEST_NAME);
    if (!name.empty()) return changed;
    name = Profile::DEFAULT_NAME;
    return true;
}

bool FitRivals(std::optional<std::vector<LeaderboardEntry>>& rivals) {
    bool changed = false;
    for (LeaderboardEntry& rival : *rivals) changed = FitName(rival.m_name, Profile::LONGEST_RIVAL_NAME) || changed;
    return changed;
}

// The lines.

/// Reading a line changes the profile only when its value can be read, if only in part.
struct Line {
    std::string_view key;
    std::string (*write)(const Profile&);
    void (*read)(std::string_view, Profile&, Reading&);
    Form form;
    /// Null for a line that is always written.
    bool (*isWritten)(const Profile&) = nullptr;
};

template <auto Member>
std::string WriteField(const Profile& profile) {
    return Text(profile.*Member);
}

template <auto Member>
using FieldType = std::remove_cvref_t<decltype(std::declval<Profile&>().*Member)>;

template <auto Member, auto Fit = nullptr, Form Kind = kIsList<FieldType<Member>> ? Form::List : Form::Single>
void ReadField(std::string_view text, Profile& profile, Reading& reading) {
    using Value = FieldType<Member>;
    Value value{};
    if constexpr (kIsList<Value>) {
        Parse(text, value, reading);
    } else if constexpr (std::is_same_v<Value, int> && !std::is_null_pointer_v<decltype(Fit)>) {
        // A count too large for the game is as many as the game can hold, like any other value out of its range.
        const int64_t wide = ParseInt64(text);
        value = static_cast<int>(
            std::clamp<int64_t>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        if (value != wide) reading.faults.push_back(fmt::format("out of range, read as \"{}\"", Text(value)));
    } else {
        Parse(text, value);
    }
    if constexpr (!std::is_null_pointer_v<decltype(Fit)>) {
        if (Fit(value)) reading.faults.push_back(fmt::format("out of range, read as \"{}\"", Quote(Text(value))));
    }
    if (reading.earlierLine != 0) {
        if constexpr (Kind == Form::List) KeepBoth(profile.*Member, value);
        if constexpr (Kind == Form::Appended)
            value.insert(value.begin(), (profile.*Member).begin(), (profile.*Member).end());
    }
    profile.*Member = std::move(value);
}

template <auto Member, auto Fit = nullptr, Form Kind = kIsList<FieldType<Member>> ? Form::List : Form::Single>
constexpr Line Field(std::string_view key, bool (*isWritten)(const Profile&) = nullptr) {
    return {key, WriteField<Member>, ReadField<Member, Fit, Kind>, Kind, isWritten};
}

void ReadTrophies(std::string_view text, Profile& profile, Reading& reading) {
    ReadField<&Profile::m_trophies, AtLeast<int>>(text, profile, reading);
    profile.m_lastTrophies = profile.m_trophies;
}

std::string WriteLiveOps(const Profile& profile) {
    return fmt::format("{1}{0}{2}{0}{3}", kAfterItem, profile.m_currentGameModeIndex, profile.m_nextGameModeIndex,
                       profile.m_gameModeChangeTimestamp);
}

void ReadLiveOps(std::string_view text, Profile& profile, Reading&) {
    const auto parts = Parts(text, kAfterItem, 3);
    std::tie(profile.m_currentGameModeIndex, profile.m_nextGameModeIndex, profile.m_gameModeChangeTimestamp) =
        std::tuple(ParseInt(parts[0]), ParseInt(parts[1]), ParseInt64(parts[2]));
}

/// A time that can't be read is 0, long past, so that the offer is open; it is named like any other bad value.
void ReadDoubleTrophyTimeStamp(std::string_view text, Profile& profile, Reading& reading) {
    try {
        profile.m_doubleTrophyTimeStamp = ParseInt64(text);
    } catch (const std::invalid_argument& error) {
        profile.m_doubleTrophyTimeStamp = 0;
        reading.faults.push_back(fmt::format("{}, read as \"0\"", error.what()));
    }
}

constexpr Line kLines[] = {
    Field<&Profile::m_name, FitPlayerName>("name"),
    Field<&Profile::m_startTimestamp, AtLeast<int64_t>>("start_timestamp"),
    Field<&Profile::m_startRandom, FitStartRandom>("start_random"),
    Field<&Profile::m_tutorialDone>("tutorial_done"),
    Field<&Profile::m_lastTipByGameMode, FitValues<AtLeast<int, kNoTip>, GameMode, int>>("last_tip_by_game_mode"),
    Field<&Profile::m_numGamesStarted, AtLeast<int>>("games_started"),
    Field<&Profile::m_selectedCharacter>("selected_char"),
    Field<&Profile::m_selectedColor>("selected_color"),
    Field<&Profile::m_selectedGameMode>("selected_game_mode"),
    Field<&Profile::m_bestScore, FitScore>("score"),
    {"trophies", WriteField<&Profile::m_trophies>, ReadTrophies, Form::Single},
    Field<&Profile::m_trophyroadFinished>("trophy_road_finished"),
    Field<&Profile::m_claimedRewards>("claimed_rewards"),
    Field<&Profile::m_unseenGameModes>("unseen_gamemodes"),
    Field<&Profile::m_unseenColors>("unseen_colors"),
    Field<&Profile::m_leaderboardEntries, FitRivals, Form::Table>(
        "leaderboard_entries", [](const Profile& p) { return p.m_leaderboardEntries.has_value(); }),
    Field<&Profile::m_difficultySettings, FitValues<FitStreak, GameMode, DifficultyInfo>>(
        "difficulties", [](const Profile& p) { return !p.m_difficultySettings.empty(); }),
    {"live_ops_game_modes", WriteLiveOps, ReadLiveOps, Form::Single},
    Field<&Profile::m_seenTutorials, nullptr, Form::Appended>(
        "seen_tutorials", [](const Profile& p) { return !p.m_seenTutorials.empty(); }),
    Field<&Profile::m_completedMatches, AtLeast<int>>("completed_matches"),
    Field<&Profile::m_gamesPlayed, AtLeast<int>>("games_played"),
    Field<&Profile::m_gamesWon, AtLeast<int>>("games_won"),
    Field<&Profile::m_ftuxDone>("ftux_done", [](const Profile& p) { return p.m_ftuxDone; }),
    Field<&Profile::m_ftuxCounter, FitValues<AtLeast<int>, Profile::FTUX_STEP, int>>(
        "ftux", [](const Profile& p) { return !p.m_ftuxDone; }),
    Field<&Profile::m_discoveredCharacters>("characters_discovered"),
    {"double_trophy_timestamp", WriteField<&Profile::m_doubleTrophyTimeStamp>, ReadDoubleTrophyTimeStamp, Form::Single},
};

bool IsKey(std::string_view key) {
    const auto isKeyCharacter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
               c == '-';
    };
    return !key.empty() && key.size() <= kLongestKey && std::ranges::all_of(key, isKeyCharacter);
}

/// An unknown key is no mistake: a later version may have written it. Noise is kept out, and the lines are bounded.
void KeepUnknownLine(std::string_view key, std::string_view value, Profile& profile) {
    if (!IsKey(key)) throw std::invalid_argument("that is no key");
    if (value.size() > kLongestUnknownValue) throw std::invalid_argument("its key is unknown and its value too long");
    const bool isText = utf8::is_valid(value.begin(), value.end()) &&
                        std::ranges::none_of(value, [](char c) { return c >= 0 && c < ' ' && c != '\t'; });
    if (!isText) throw std::invalid_argument("its value is no text");

    const std::string line = fmt::format("{}{}{}", key, kAfterKey, value);
    std::vector<std::string>& lines = profile.m_unknownLines;
    const auto same = std::ranges::find_if(
        lines, [&](std::string_view kept) { return kept.starts_with(key) && kept[key.size()] == kAfterKey; });
    if (same != lines.end()) {
        *same = line;
    } else if (lines.size() < kMostUnknownLines) {
        lines.push_back(line);
    } else {
        throw std::invalid_argument("too many lines have keys that the game doesn't know");
    }
}

/// The number of the first line that gave each key, of those that were read.
using KeysGiven = std::map<std::string, size_t, std::less<>>;

/// What the profile keeps of a key that an earlier line gave too.
std::string_view WhatStands(Form form) {
    switch (form) {
        case Form::List:
        case Form::Appended: return "the items of both are kept";
        case Form::Single:
        case Form::Table: break;
    }
    return "this later line's value is kept";
}

/// Returns whether the game knows the key. The game writes each key once and ends every line, so a key given twice, or
/// a value that the end of the file may have cut short, came from elsewhere and is named.
bool ReadLine(std::string_view text, size_t number, Profile& profile, Reading& reading, KeysGiven& given) {
    const size_t afterKey = text.find(kAfterKey);
    if (afterKey == std::string_view::npos) throw std::invalid_argument("it has no value");
    const std::string_view key = Trim(text.substr(0, afterKey));
    const std::string_view rest = text.substr(afterKey + 1);
    const auto earlier = given.find(key);
    reading.earlierLine = earlier == given.end() ? 0 : earlier->second;
    const Line* line = std::ranges::find(kLines, key, &Line::key);
    const bool known = line != std::end(kLines);
    // Nothing is escaped, so a known key's value ends at a second separator; an unknown key's is the rest of the line.
    const size_t end = known ? rest.find(kAfterKey) : std::string_view::npos;
    reading.unterminated = reading.unterminated && end == std::string_view::npos;
    const Form form = known ? line->form : Form::Single;
    // A table that a later line replaces is one value: cut short, it could pass for a smaller one, and the earlier
    // line's stands.
    const bool oneValue = form == Form::Single || (form == Form::Table && reading.earlierLine != 0);
    if (reading.unterminated && oneValue)
        throw std::invalid_argument("the file ends in it without a line end, so its value may be cut short");
    if (known) {
        line->read(rest.substr(0, end), profile, reading);
    } else {
        KeepUnknownLine(key, rest, profile);
    }
    given.emplace(key, number);
    if (reading.earlierLine != 0 && form != Form::Appended)
        reading.again = fmt::format("line {} gives this key too, and {}", reading.earlierLine, WhatStands(form));
    return known;
}

/// A line may end in "\n", "\r\n" or "\r", as the editor that last saved the file had it.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.push_back(text.substr(0, end));
        const size_t lineEnd = text.substr(end).starts_with("\r\n") ? 2 : 1;
        text.remove_prefix(std::min(end + lineEnd, text.size()));
    }
    return lines;
}

}  // namespace

std::string PlayerProfile::SaveToString() const {
    std::string text;
    for (const Line& line : kLines) {
        if (line.isWritten && !line.isWritten(*this)) continue;
        text += fmt::format("{}{}{}\n", line.key, kAfterKey, line.write(*this));
    }
    for (const std::string& line : m_unknownLines) text += line + '\n';
    return text;
}

PlayerProfile::Read PlayerProfile::LoadFromString(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const std::vector<std::string_view> lines = Lines(text);
    const bool ended = text.ends_with('\n') || text.ends_with('\r');
    size_t faulty = 0;
    const auto warn = [&](std::string_view message, size_t number, std::string_view line, std::string_view why) {
        if (++faulty > kMostLinesNamed) return;
        Log::Warning("{} line {} of {}, \"{}\": {}", message, number, kFileName, Quote(line), why);
    };
    bool anyKnown = false;
    KeysGiven given;
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        if (Trim(line).empty()) continue;
        Reading reading{.unterminated = !ended && index + 1 == lines.size()};
        try {
            anyKnown = ReadLine(line, index + 1, *this, reading, given) || anyKnown;
        } catch (const std::invalid_argument& error) {
            warn("Skipped", index + 1, line, error.what());
            continue;
        }
        std::vector<std::string> why = reading.faults;
        if (!reading.again.empty()) why.push_back(reading.again);
        if (!why.empty())
            warn(reading.faults.empty() ? "Read" : "Read part of", index + 1, line,
                 fmt::format("{}", fmt::join(why, "; ")));
    }
    if (faulty > kMostLinesNamed)
        Log::Warning("{} more lines of {} were not read whole", faulty - kMostLinesNamed, kFileName);
    if (!anyKnown) {
        // Whatever this file is, it is no profile, so none of its lines is carried on.
        m_unknownLines.clear();
        Log::Warning("{} has no line that the game knows", kFileName);
        return Read::Nothing;
    }
    return faulty == 0 ? Read::Whole : Read::InPart;
}

}  // namespace smudgery
