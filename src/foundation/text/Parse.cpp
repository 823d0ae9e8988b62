/*
 * Splits, trims and strictly parses text without looking at the locale. The number parsers share
 * one template that must use up the whole trimmed text, so "12a" is refused rather than read as
 * 12. Split and Trim return views, which are valid only as long as the caller's text.
 */
#include "foundation/text/Parse.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace smudgery {
namespace {

template <class T>
T ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus. "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) throw std::invalid_argument("not a valid value");
    return value;
}

bool EqualsLowerCase(std::string_view text, std::string_view lowerCase) {
    // The second text must consist of lower-case letters, as only its characters are converted to
    // capitals.
    return std::ranges::equal(text, lowerCase, [](char a, char b) { return a == b || a == b - 'a' + 'A'; });
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator, EmptyPieces empty) {
    std::vector<std::string_view> pieces;
    // Running up to and including the size yields the empty piece after a final separator: "a,"
    // gives "a" and "". Empty text gives one empty piece unless those are dropped.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || empty == EmptyPieces::Keep) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    // For blank text npos + 1 is 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

int ParseInt(std::string_view text) { return ParseNumber<int>(text); }

int64_t ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }

float ParseFloat(std::string_view text) {
    const auto value = ParseNumber<float>(text);
    // from_chars also reads "inf" and "nan".
    if (!std::isfinite(value)) throw std::invalid_argument("not a finite number");
    return value;
}

bool ParseBool(std::string_view text) {
    if (EqualsLowerCase(Trim(text), "true")) return true;
    if (EqualsLowerCase(Trim(text), "false")) return false;
    throw std::invalid_argument("neither True nor False");
}

std::string FloatText(float value) { return fmt::format("{:.7G}", value); }

}  // namespace smudgery
