#pragma once

// Reading and writing values for files, the same in every locale. The parsers allow white space around a value, and
// throw std::invalid_argument for anything else that is not one.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"

namespace smudgery {

enum class EmptyPieces { Keep, Drop };

/// The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::string_view Trim(std::string_view text);

int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
/// Finite numbers only.
float ParseFloat(std::string_view text);
/// "True" or "False", in any case.
bool ParseBool(std::string_view text);

/// A member's name or number.
template <class E>
E ParseMember(std::string_view text) {
    if (const std::optional<E> named = ParseEnum<E>(Trim(text))) return *named;
    int number = 0;
    try {
        number = ParseInt(text);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("no member has that name");
    }
    const auto numbered = static_cast<E>(number);
    if (EnumName(numbered).empty()) throw std::invalid_argument("no member has that number");
    return numbered;
}

inline const char* BoolText(bool value) { return value ? "True" : "False"; }
/// At most seven significant digits: "0.4556172", "12", "3.5E-06".
std::string FloatText(float value);

}  // namespace smudgery
