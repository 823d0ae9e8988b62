#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8. Numbers are written for people, with the separators of the device's locale.
namespace smudgery::StringUtils {

enum class PathFormat {
    FULL_PATH,
    PROJECT_ROOT,
    ASSETS_ROOT,
    RESOURCES_ROOT,
    RESOURCES_ROOT_WITHOUT_EXTENSION,
    FILENAME_WITH_EXTENSION,
    FILENAME_WITHOUT_EXTENSION
};
enum class FileSizePrecision { B, KB, MB, GB, TB, PB, COUNT };

/// The pattern that describes FormatNumber's arguments, such as "#,0.##".
std::string GenerateFormattingString(int decimalPlaces, int zeroPadding, bool useThousandSeparators,
                                     bool forceDecimals);

namespace detail {
std::string FormatDigits(std::string digits, int zeroPadding, bool useThousandSeparators);
}

template <std::integral T>
std::string FormatNumber(T num, int zeroPadding = 0, bool useThousandSeparators = true) {
    return detail::FormatDigits(std::to_string(num), zeroPadding, useThousandSeparators);
}

/// Rounds halves away from zero.
std::string FormatNumber(double num, int decimalPlaces, int zeroPadding = 0, bool useThousandSeparators = true,
                         bool forceDecimals = false);

/// From `minValue` on, with a magnitude suffix no larger than `maxSuffix`: "1.5K".
std::string FormatBigNumber(double num, int decimalPlaces = 2, double minValue = 0,
                            double maxSuffix = std::numeric_limits<double>::max());

std::string MultiplierToPercentageIncrease(float multiplier, bool includeSign);
std::string MultiplierToPercentage(float multiplier, bool addPercentSymbol = true);

std::string FormatFileSize(double bytes, int decimalPlaces, int zeroPadding = 0, bool useThousandSeparators = true,
                           bool forceDecimals = false, FileSizePrecision minPrecision = FileSizePrecision::B,
                           FileSizePrecision maxPrecision = FileSizePrecision::PB);

std::string SafePath(std::string path);
/// The roots are those of the folder that holds the game's assets.
std::string FormatPath(const std::string& fullPath, PathFormat format);

/// Writes each UTF-16 code unit above ASCII as a backslash, 'u' and four hexadecimal digits.
std::string EncodeNonAsciiCharacters(std::string_view value);
/// The reverse. Whatever is no such escape stays as it is.
std::string DecodeEncodedNonAsciiCharacters(std::string_view value);

std::map<std::string, std::string> GetURLParams(std::string_view url);

/// As UTF-8, or as UTF-16 code units in memory order.
std::vector<uint8_t> GetBytes(std::string_view str, bool isUTF8);
std::string GetString(std::span<const uint8_t> bytes, bool isUTF8);
std::string GetString(std::u16string_view chars);

std::string FirstLetterToUpper(std::string_view str);

int64_t CRC32(std::span<const uint8_t> bytes);

}  // namespace smudgery::StringUtils

namespace smudgery::Utilities {

/// Joins the elements with commas.
std::string ConvertStringArrayToString(std::span<const std::string> array);

}  // namespace smudgery::Utilities
