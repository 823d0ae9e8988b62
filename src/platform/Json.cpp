#include "platform/Json.h"

#include <nlohmann/json.hpp>

namespace smudgery {

JsonObject& JsonObject::AddJson(std::string_view name, std::string_view json) {
    m_members += fmt::format("{}{}:{}", m_members.empty() ? "" : ",", Quoted(name), json);
    return *this;
}

std::string JsonObject::Quoted(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace smudgery
