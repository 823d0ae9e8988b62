#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace smudgery {

using Json = nlohmann::json;

Preferences::Preferences() : m_path(DataFolder() / kFileName) {
    try {
        if (const std::optional<std::string> text = ReadFile(m_path)) Parse(*text);
    } catch (const std::system_error& error) {
        m_unreadable = true;
        Log::Warning("The preferences can't be read, so changes to them won't be kept: {}", error.what());
    }
}

void Preferences::Parse(const std::string& text) {
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return Log::Warning("{} is damaged; starting with the default preferences", kFileName);
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer()) m_values[key] = value.get<int>();
        if (value.is_number_float()) m_values[key] = value.get<float>();
        if (value.is_string()) m_values[key] = value.get<std::string>();
    }
}

void Preferences::Set(const std::string& key, Value value) {
    const auto [entry, isNew] = m_values.try_emplace(key, value);
    m_changed |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteAll() {
    m_values.clear();
    m_changed = true;
}

void Preferences::Save() {
    if (!m_changed || m_unreadable) return;
    Json json = Json::object();
    for (const auto& entry : m_values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    try {
        ReplaceFile(m_path, json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
        m_changed = false;
    } catch (const std::system_error& error) {
        WarnOfFailedWrite(error);
    }
}

}  // namespace smudgery
