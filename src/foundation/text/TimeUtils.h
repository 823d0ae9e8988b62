#pragma once

#include <cstdint>
#include <string>

namespace smudgery::TimeUtils {

enum class EPrecision { YEARS, DAYS, HOURS, MINUTES, SECONDS, COUNT };
enum class EFormat {
    WORDS,
    WORDS_WITHOUT_0_VALUES,
    ABBREVIATIONS,
    ABBREVIATIONS_WITHOUT_0_VALUES,
    DIGITS,
    DIGITS_0_PADDING
};

/// A calendar date and time without a zone.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const Date&) const = default;
};

/// Seconds or milliseconds since 1970, truncated toward zero.
int64_t DateToTimestamp(const Date& date, bool millis = false);
/// To the whole second.
Date TimestampToDate(int64_t timestamp, bool millis = false);

/// Keeps so many of the units days, hours, minutes and seconds, from the largest that is not zero.
int64_t RoundSeconds(int64_t seconds, int amountUnits);

/// Writes at most `numFields` units from `precision` down; unless it is forced, leading zero units are skipped.
std::string FormatTime(double seconds, EFormat format, int numFields, EPrecision precision = EPrecision::YEARS,
                       bool forcePrecision = false);

}  // namespace smudgery::TimeUtils
