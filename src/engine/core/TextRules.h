#pragma once

// What a line of text that a player types may hold. The text entry applies these rules as the player types, and
// whatever reads such a line back from a file applies the same ones, so a text comes back as it was typed.

#include <string>
#include <string_view>

namespace smudgery {

/// The C0 and C1 controls and delete, none of which is drawn.
constexpr bool IsControlCharacter(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

/// `text` without control characters or `refused` ones, and with at most `limit` characters; 0 sets no limit. A broken
/// byte becomes the replacement character.
std::string TypedLine(std::string_view text, int limit, std::u32string_view refused = {});

}  // namespace smudgery
