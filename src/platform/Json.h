#pragma once

#include <fmt/core.h>

#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

namespace smudgery {

/// Writes one JSON object, with its members in the order added. It is valid whatever the values are: broken UTF-8 is
/// replaced, and a number that is not finite becomes null.
class JsonObject {
public:
    JsonObject& Add(std::string_view name, std::string_view text) { return AddJson(name, Quoted(text)); }

    template <class Number>
    requires std::is_arithmetic_v<Number> JsonObject& Add(std::string_view name, Number number) {
        return AddJson(name, std::isfinite(number) ? fmt::format("{}", number) : "null");
    }

    /// For a value that is JSON already.
    JsonObject& AddJson(std::string_view name, std::string_view json);

    std::string Text() const { return '{' + m_members + '}'; }

private:
    static std::string Quoted(std::string_view text);

    std::string m_members;
};

}  // namespace smudgery
