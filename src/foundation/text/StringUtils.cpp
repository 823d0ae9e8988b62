/*
 * Converts text between UTF-8, UTF-16 and escaped ASCII, and handles paths, URL parameters,
 * capitals and checksums. Malformed input to the Unicode conversions is repaired with replacement
 * characters first, because the UTF-8 library throws on it. The decoder and the UTF-16 byte reader
 * both end in the GetString that takes code units, which mends broken surrogate pairs.
 */
#include "foundation/text/StringUtils.h"

#include <fmt/core.h>
#include <utf8.h>
#include <zlib.h>

#include <charconv>
#include <clocale>
#include <cwctype>
#include <filesystem>

#include "engine/core/Engine.h"
#include "foundation/text/Parse.h"

namespace smudgery::StringUtils {
namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;
constexpr std::string_view kEscape = "\\u";
constexpr size_t kEscapeLength = 6;

std::u16string ToUtf16(std::string_view text) { return utf8::utf8to16(utf8::replace_invalid(text)); }

// The top six bits tell the halves of a pair apart: D800 to DBFF lead, DC00 to DFFF trail.
bool IsLeadSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xD800; }
bool IsTrailSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xDC00; }

/// The code unit of the escape that `text` starts with, if it does.
std::optional<char16_t> LeadingEscape(std::string_view text) {
    if (!text.starts_with(kEscape) || text.size() < kEscapeLength) return std::nullopt;
    const char* end = text.data() + kEscapeLength;
    uint16_t unit = 0;
    if (std::from_chars(text.data() + kEscape.size(), end, unit, 16).ptr != end) return std::nullopt;
    return unit;
}

std::string WithoutPrefix(const std::string& text, const std::string& prefix) {
    return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

}  // namespace

std::string SafePath(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

std::string FormatPath(const std::string& fullPath, PathFormat format) {
    using std::filesystem::path;
    const std::vector<std::string>& folders = Engine::Options().assetFolders;
    // The last asset folder is the root. If it is "game/Assets", then
    // "game/Assets/Resources/ui/icon.png" becomes "Assets/Resources/ui/icon.png" for PROJECT_ROOT,
    // "Resources/ui/icon.png" for ASSETS_ROOT and "ui/icon.png" for RESOURCES_ROOT. A path that
    // doesn't start with the root only has its slashes changed.
    const std::string root = SafePath(folders.empty() ? "" : folders.back());
    const std::string safe = SafePath(fullPath);
    switch (format) {
        case PathFormat::PROJECT_ROOT: return safe.starts_with(root) ? "Assets" + safe.substr(root.size()) : safe;
        case PathFormat::ASSETS_ROOT: return WithoutPrefix(safe, root + '/');
        case PathFormat::RESOURCES_ROOT: return WithoutPrefix(safe, root + "/Resources/");
        case PathFormat::RESOURCES_ROOT_WITHOUT_EXTENSION:
            return path(FormatPath(safe, PathFormat::RESOURCES_ROOT)).replace_extension();
        case PathFormat::FILENAME_WITH_EXTENSION: return path(safe).filename();
        case PathFormat::FILENAME_WITHOUT_EXTENSION: return path(safe).stem();
        default: return safe;
    }
}

std::string EncodeNonAsciiCharacters(std::string_view value) {
    std::string encoded;
    for (const int unit : ToUtf16(value)) {
        encoded += unit < 128 ? std::string(1, static_cast<char>(unit)) : fmt::format("{}{:04x}", kEscape, unit);
    }
    return encoded;
}

std::string DecodeEncodedNonAsciiCharacters(std::string_view value) {
    std::string decoded;
    while (!value.empty()) {
        // Escapes in a row are decoded together, since two of them may make one character.
        std::u16string units;
        for (; const auto unit = LeadingEscape(value); value.remove_prefix(kEscapeLength)) units += *unit;
        decoded += GetString(units);
        // After each run of escapes one byte is copied as it is, which also carries longer UTF-8
        // sequences through byte by byte. If the run ended the text, both steps do nothing.
        decoded += value.substr(0, 1);
        value.remove_prefix(!value.empty());
    }
    return decoded;
}

std::map<std::string, std::string> GetURLParams(std::string_view url) {
    std::map<std::string, std::string> params;
    // Without a '?' npos + 1 is 0, so the whole text is read as parameters. A piece without '=' is
    // skipped, "a=" gives an empty value, and the last of several equal names wins.
    for (const std::string_view piece : Split(url.substr(url.find('?') + 1), '&')) {
        const std::vector<std::string_view> parts = Split(piece, '=');
        if (parts.size() > 1) params[std::string(parts[0])] = parts[1];
    }
    return params;
}

std::vector<uint8_t> GetBytes(std::string_view str, bool isUTF8) {
    if (isUTF8) return {str.begin(), str.end()};
    const std::u16string units = ToUtf16(str);
    const auto* bytes = reinterpret_cast<const uint8_t*>(units.data());
    return {bytes, bytes + units.size() * sizeof(char16_t)};
}

std::string GetString(std::span<const uint8_t> bytes, bool isUTF8) {
    if (isUTF8) return utf8::replace_invalid(std::string(bytes.begin(), bytes.end()));
    // The division drops an odd last byte. The bytes are copied because they may not be aligned
    // for 16-bit units.
    std::u16string units(bytes.size() / sizeof(char16_t), 0);
    std::copy_n(bytes.begin(), units.size() * sizeof(char16_t), reinterpret_cast<uint8_t*>(units.data()));
    return GetString(units);
}

std::string GetString(std::u16string_view chars) {
    std::u16string valid(chars);
    for (size_t i = 0; i < valid.size(); ++i) {
        // For the last unit this reads the string's terminating null, which is allowed and is no
        // trail surrogate, so a lead at the end is replaced.
        if (IsLeadSurrogate(valid[i]) && IsTrailSurrogate(valid[i + 1])) {
            ++i;
        } else if (IsLeadSurrogate(valid[i]) || IsTrailSurrogate(valid[i])) {
            valid[i] = kReplacementCharacter;
        }
    }
    return utf8::utf16to8(valid);
}

std::string FirstLetterToUpper(std::string_view str) {
    // Made once and kept for the life of the program. If the system lacks this locale, the current
    // one decides what the capital is.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    // UTF-32 makes the first element a whole character, so "élan" becomes "Élan".
    std::u32string text = utf8::utf8to32(utf8::replace_invalid(str));
    if (!text.empty()) text[0] = unicode ? towupper_l(text[0], unicode) : std::towupper(text[0]);
    return utf8::utf32to8(text);
}

// The wider type keeps checksums of 0x80000000 and above positive.
int64_t CRC32(std::span<const uint8_t> bytes) { return static_cast<int64_t>(crc32_z(0, bytes.data(), bytes.size())); }

}  // namespace smudgery::StringUtils

namespace smudgery::Utilities {

std::string ConvertStringArrayToString(std::span<const std::string> array) {
    std::string joined;
    for (const std::string& element : array) joined += element + ',';
    // Removes the comma after the last element. An empty array leaves nothing to remove, and
    // pop_back on an empty string is undefined.
    if (!joined.empty()) joined.pop_back();
    return joined;
}

}  // namespace smudgery::Utilities
