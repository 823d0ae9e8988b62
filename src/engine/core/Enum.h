#pragma once

// Member names of any `enum class` whose values lie in [0, kEnumLimit), read from the compiler.

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace smudgery {

inline constexpr size_t kEnumLimit = 32;

namespace detail {

template <auto Value>
consteval std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(" :)") + 1);
    const bool isPlainNumber = text.front() >= '0' && text.front() <= '9';
    return isPlainNumber ? std::string_view{} : text;
}

template <class E, size_t... Values>
consteval auto MemberNames(std::index_sequence<Values...>) {
    return std::array{MemberName<static_cast<E>(Values)>()...};
}

}  // namespace detail

/// The names by value; empty where the enumeration has no member.
template <class E>
inline constexpr auto kEnumNames = detail::MemberNames<E>(std::make_index_sequence<kEnumLimit>{});

/// Empty for a value that is no member.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < kEnumLimit ? kEnumNames<E>[index] : std::string_view{};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (size_t value = 0; value < kEnumLimit && !name.empty(); ++value) {
        if (kEnumNames<E>[value] == name) return static_cast<E>(value);
    }
    return std::nullopt;
}

}  // namespace smudgery
