// The part of StringUtils that writes numbers.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "foundation/text/StringUtils.h"
#include "platform/Device.h"

namespace smudgery::StringUtils {
namespace {

struct SSuffix {
    double threshold;
    const char* suffix;
};

// Must stay in descending order, because FormatBigNumber takes the first threshold that fits. Case
// matters: "S" and "s" are different suffixes.
constexpr SSuffix SUFFIXES[] = {{1e32, "N"}, {1e25, "S"}, {1e22, "s"}, {1e18, "Q"}, {1e15, "q"},
                                {1e12, "T"}, {1e9, "B"},  {1e6, "M"},  {1e3, "K"}};

// Indexed by FileSizePrecision, so the order must match its members from B to PB.
constexpr const char* FILE_SIZE_PRECISION_TIDS[] = {"TID_GEN_FILESIZE_B",  "TID_GEN_FILESIZE_KB",
                                                    "TID_GEN_FILESIZE_MB", "TID_GEN_FILESIZE_GB",
                                                    "TID_GEN_FILESIZE_TB", "TID_GEN_FILESIZE_PB"};

/// The formatter rounds halves to even; the smallest step up makes them round away from zero.
double NudgedUp(double magnitude) {
    // At no decimals, 2.5 becomes slightly more and prints as 3 instead of 2. Whole numbers have
    // no half to settle, and a step up could change the digits of very large ones.
    return magnitude == std::floor(magnitude) ? magnitude : std::nextafter(magnitude, HUGE_VAL);
}

// Small shares keep two decimals, so 0.25 stays "0.25" while 12.5 becomes "13".
std::string FormatPercentage(float percent) { return FormatNumber(percent, std::abs(percent) < 1 ? 2 : 0); }

}  // namespace

std::string GenerateFormattingString(int decimalPlaces, int zeroPadding, bool useThousandSeparators,
                                     bool forceDecimals) {
    // Two decimals, a padding of 3, no separators and forced decimals give "#000.00". The point is
    // written even when no decimals follow.
    return (useThousandSeparators ? "#," : "#") + std::string(std::max(zeroPadding, 1), '0') + '.' +
           std::string(std::max(decimalPlaces, 0), forceDecimals ? '0' : '#');
}

std::string detail::FormatDigits(std::string digits, int zeroPadding, bool useThousandSeparators) {
    // The minus is set aside so that padding counts digits only: "-5" padded to 3 is "-005".
    if (digits.starts_with('-')) return '-' + FormatDigits(digits.substr(1), zeroPadding, useThousandSeparators);
    digits.insert(0, std::max(zeroPadding - static_cast<int>(digits.size()), 0), '0');
    if (useThousandSeparators) {
        const std::string& separator = Device::Current().groupSeparator;
        // Working from the right keeps the remaining positions valid: "1234567" gets separators at
        // 4 and then at 1. Padding zeros are grouped too, as they are already in place.
        for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, separator);
    }
    return digits;
}

std::string FormatNumber(double num, int decimalPlaces, int zeroPadding, bool useThousandSeparators,
                         bool forceDecimals) {
    if (std::isnan(num)) return "NaN";
    if (std::isinf(num)) return num < 0 ? "-Infinity" : "Infinity";

    // The '#' flag keeps the point even with no decimals, so the search below always finds one.
    // The sign is left out here and decided after rounding.
    const std::string plain = fmt::format("{:#.{}f}", NudgedUp(std::abs(num)), std::max(decimalPlaces, 0));
    const size_t point = plain.find('.');
    std::string decimals = plain.substr(point + 1);
    // When all decimals are zeros the search gives npos, and npos + 1 is 0, so everything is
    // erased and no separator is written.
    if (!forceDecimals) decimals.erase(decimals.find_last_not_of('0') + 1);

    // A number that rounds to zero loses its minus: -0.001 at two decimals is "0".
    const bool showsMinus = num < 0 && plain.find_first_not_of("0.") != std::string::npos;
    std::string text = showsMinus ? "-" : "";
    text += detail::FormatDigits(plain.substr(0, point), zeroPadding, useThousandSeparators);
    return decimals.empty() ? text : text + Device::Current().decimalSeparator + decimals;
}

std::string FormatBigNumber(double num, int decimalPlaces, double minValue, double maxSuffix) {
    if (num < 0) return '-' + FormatBigNumber(-num);
    for (const auto& [threshold, suffix] : SUFFIXES) {
        // With a `maxSuffix` of 1e3, 2500000 skips "M" and becomes 2500 with "K". A number below
        // `minValue` is written in full.
        if (num >= minValue && threshold <= maxSuffix && threshold <= num) {
            return FormatNumber(num / threshold, decimalPlaces) + suffix;
        }
    }
    return FormatNumber(num, decimalPlaces);
}

std::string MultiplierToPercentageIncrease(float multiplier, bool includeSign) {
    // 1.25 gives 25 and "+25%", 0.75 gives -25 and "-25%". Without the sign both read "25%", and
    // an unchanged value counts as "+".
    const float percent = multiplier * 100 - 100;
    const char* sign = percent < 0 ? "-" : "+";
    return (includeSign ? sign : "") + FormatPercentage(std::abs(percent)) + '%';
}

std::string MultiplierToPercentage(float multiplier, bool addPercentSymbol) {
    return FormatPercentage(multiplier * 100) + (addPercentSymbol ? "%" : "");
}

std::string FormatFileSize(double bytes, int decimalPlaces, int zeroPadding, bool useThousandSeparators,
                           bool forceDecimals, FileSizePrecision minPrecision, FileSizePrecision maxPrecision) {
    constexpr double kStep = 1024;
    // A minimum above the maximum wins, and COUNT is brought down to PB since it has no entry in
    // the table.
    const int largest = static_cast<int>(std::min(std::max(minPrecision, maxPrecision), FileSizePrecision::PB));
    double size = std::abs(bytes);
    int unit = 0;
    // Divides at least up to the smallest unit allowed, then for as long as the size fills the
    // next one. 1536 bytes become 1.5 at KB; 512 bytes with a minimum of KB become 0.5.
    for (; unit < largest && (unit < static_cast<int>(minPrecision) || size >= kStep); ++unit) size /= kStep;
    return fmt::format("{}{} {}", bytes < 0 ? "-" : "",
                       FormatNumber(size, decimalPlaces, zeroPadding, useThousandSeparators, forceDecimals),
                       FILE_SIZE_PRECISION_TIDS[unit]);
}

}  // namespace smudgery::StringUtils
