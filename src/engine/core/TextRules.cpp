/*
 * Works on UTF-32, so that the filter and the limit see whole code points; the limit comes last,
 * so dropped characters don't count towards it.
 */
#include "engine/core/TextRules.h"

#include <utf8.h>

#include <algorithm>

namespace smudgery {

std::string TypedLine(std::string_view text, int limit, std::u32string_view refused) {
    std::u32string line = utf8::utf8to32(utf8::replace_invalid(std::string(text)));
    std::erase_if(line, [&](char32_t c) { return IsControlCharacter(c) || refused.find(c) != refused.npos; });
    if (limit > 0 && std::ssize(line) > limit) line.resize(limit);
    return utf8::utf32to8(line);
}

}  // namespace smudgery
