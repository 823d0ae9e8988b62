/*
 * Converts between calendar dates and timestamps, and turns durations into text. Both duration
 * functions pass through SplitIntoFields, which divides whole seconds among the units of kUnits
 * and marks the range to show; RoundSeconds adds that range up again, while FormatTime hands it to
 * one of two writers. The functions share nothing but constants.
 */
#include "foundation/text/TimeUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

#include "foundation/text/StringUtils.h"

namespace smudgery::TimeUtils {
namespace {

// `digits` is the width asked for when the unit is padded, and `separator` goes between this unit
// and the next one shown.
struct Unit {
    int64_t seconds;
    const char* singular;
    const char* plural;
    const char* abbreviation;
    int digits;
    const char* separator;
};

// Runs from largest to smallest in the order of EPrecision, whose values serve as indices here. A
// year counts as 365 days.
constexpr std::array<Unit, 5> kUnits{{
    {31536000, "TID_GEN_TIME_YEAR", "TID_GEN_TIME_YEARS", "y", 4, ":"},
    {86400, "TID_GEN_TIME_DAY", "TID_GEN_TIME_DAYS", "d", 2, " "},
    {3600, "TID_GEN_TIME_HOUR", "TID_GEN_TIME_HOURS", "h", 2, ":"},
    {60, "TID_GEN_TIME_MINUTE", "TID_GEN_TIME_MINUTES", "m", 2, ":"},
    {1, "TID_GEN_TIME_SECOND", "TID_GEN_TIME_SECONDS", "s", 2, ""},
}};
constexpr int kLastUnit = static_cast<int>(EPrecision::SECONDS);
// Just below the largest int64_t, about 9.22e18, so that a capped duration can still be rounded
// into one.
constexpr double kLongestDuration = 9e18;
constexpr int kFirstCalendarYear = 1900;

/// A duration's value in each unit, of which those from `first` up to `end` are shown.
struct Fields {
    std::array<int64_t, kUnits.size()> values{};
    int first = 0;
    int end = 0;
};

// 3725 seconds from YEARS with two fields give the values 0, 0, 1, 2, 5; `first` moves on to hours
// and `end` stops before seconds, which leaves 1 hour and 2 minutes.
Fields SplitIntoFields(int64_t seconds, int numFields, EPrecision precision, bool forcePrecision) {
    Fields fields{.first = std::clamp(static_cast<int>(precision), 0, kLastUnit)};
    // Starts at the chosen precision, so larger units stay 0 and their time collects in the first
    // one: 90000 seconds from HOURS are 25 hours.
    for (int unit = fields.first; unit <= kLastUnit; ++unit) {
        fields.values[unit] = seconds / kUnits[unit].seconds;
        seconds %= kUnits[unit].seconds;
    }
    while (!forcePrecision && fields.first < kLastUnit && fields.values[fields.first] == 0) ++fields.first;
    // A count of zero or less shows nothing, and one that is too large stops after the seconds.
    fields.end = fields.first + std::clamp(numFields, 0, kLastUnit + 1 - fields.first);
    return fields;
}

std::string WriteDigits(const Fields& fields, bool padFirst) {
    std::string text;
    for (int unit = fields.first; unit < fields.end; ++unit) {
        const bool padded = padFirst || unit > fields.first;
        text += StringUtils::FormatNumber(fields.values[unit], padded ? kUnits[unit].digits : 0, false);
        if (unit + 1 < fields.end) text += kUnits[unit].separator;
    }
    return text;
}

std::string WriteUnits(const Fields& fields, bool asWords, bool keepZeros) {
    std::string text;
    for (int unit = fields.first; unit < fields.end; ++unit) {
        const int64_t value = fields.values[unit];
        // Keeps a duration of zero from becoming an empty text.
        const bool isLastChance = unit + 1 == fields.end && text.empty();
        if (value == 0 && !keepZeros && !isLastChance) continue;
        // This can't put a space in front: zeros are dropped only without a forced precision, and
        // then the first field is zero only when it is the seconds, which stand alone.
        if (unit > fields.first) text += ' ';
        text += StringUtils::FormatNumber(value);
        const std::string word = value == 1 ? kUnits[unit].singular : kUnits[unit].plural;
        text += asWords ? ' ' + word : kUnits[unit].abbreviation;
    }
    return text;
}

}  // namespace

int64_t DateToTimestamp(const Date& date, bool millis) {
    std::tm calendar{.tm_sec = date.second,
                     .tm_min = date.minute,
                     .tm_hour = date.hour,
                     .tm_mday = date.day,
                     .tm_mon = date.month - 1,
                     .tm_year = date.year - kFirstCalendarYear};
    // timegm reads the fields as UTC, so the machine's time zone has no effect.
    const int64_t milliseconds = int64_t{timegm(&calendar)} * 1000 + date.millisecond;
    return millis ? milliseconds : milliseconds / 1000;
}

Date TimestampToDate(int64_t timestamp, bool millis) {
    const std::time_t seconds = millis ? timestamp / 1000 : timestamp;
    std::tm calendar{};
    gmtime_r(&seconds, &calendar);
    return {calendar.tm_year + kFirstCalendarYear,
            calendar.tm_mon + 1,
            calendar.tm_mday,
            calendar.tm_hour,
            calendar.tm_min,
            calendar.tm_sec};
}

// Cuts the smaller units off and never rounds up: 93784 seconds are 1 day, 2 hours, 3 minutes and
// 4 seconds, of which two units keep 93600.
int64_t RoundSeconds(int64_t seconds, int amountUnits) {
    if (seconds <= 0) return 0;
    const Fields fields = SplitIntoFields(seconds, amountUnits, EPrecision::DAYS, false);
    int64_t kept = 0;
    for (int unit = fields.first; unit < fields.end; ++unit) kept += fields.values[unit] * kUnits[unit].seconds;
    return kept;
}

std::string FormatTime(double seconds, EFormat format, int numFields, EPrecision precision, bool forcePrecision) {
    // Not a number counts as 0, and the cap comes before the rounding because llround has no
    // defined result beyond its range.
    const int64_t whole = std::isnan(seconds) ? 0 : std::llround(std::min(std::abs(seconds), kLongestDuration));
    const Fields fields = SplitIntoFields(whole, numFields, precision, forcePrecision);
    const std::string sign = seconds < 0 ? "-" : "";
    if (format == EFormat::DIGITS || format == EFormat::DIGITS_0_PADDING) {
        return sign + WriteDigits(fields, format == EFormat::DIGITS_0_PADDING);
    }
    const bool asWords = format == EFormat::WORDS || format == EFormat::WORDS_WITHOUT_0_VALUES;
    // A forced precision keeps its zeros even in the formats that otherwise drop them.
    const bool keepZeros = format == EFormat::WORDS || format == EFormat::ABBREVIATIONS || forcePrecision;
    return sign + WriteUnits(fields, asWords, keepZeros);
}

}  // namespace smudgery::TimeUtils
