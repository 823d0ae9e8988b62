#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace smudgery {

using Json = nlohmann::json;

namespace {

/// The store holds a few dozen short values; a file far larger came from elsewhere.
constexpr uintmax_t kLargestPreferencesFile = 1 << 20;
/// What a member takes besides its key and value: quotes, colon and comma.
constexpr size_t kMemberFrame = 4;
/// A key that came from elsewhere may be of any length.
constexpr size_t kLongestKeyShown = 32;

/// A value of a kind that the store holds, or nothing.
std::optional<Preferences::Value> StoredValue(const Json& value) {
    if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
        value <= std::numeric_limits<int>::max()) {
        return value.get<int>();
    }
    // A number beyond the range of a float can't be written back, so it is not kept.
    if (value.is_number_float() && std::isfinite(value.get<float>())) return value.get<float>();
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

/// Takes the members of the outermost object for as long as the text makes sense: up to a missing brace, junk or a
/// broken letter. Comments are skipped.
class MemberCollector : public nlohmann::json_sax<Json> {
public:
    explicit MemberCollector(std::map<std::string, Preferences::Value>& values) : m_values(values) {}

    bool null() override { return true; }
    bool boolean(bool /*value*/) override { return true; }
    bool number_integer(number_integer_t value) override { return Take(value); }
    bool number_unsigned(number_unsigned_t value) override { return Take(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Take(value); }
    bool string(string_t& value) override { return Take(value); }
    bool binary(binary_t& /*value*/) override { return true; }
    bool start_object(std::size_t /*size*/) override { return ++m_depth, true; }
    bool end_object() override { return --m_depth, true; }
    // The store is one object; an outermost list holds no members, only values without names.
    bool start_array(std::size_t /*size*/) override { return m_depth++ > 0; }
    bool end_array() override { return --m_depth, true; }
    bool key(string_t& name) override {
        if (m_depth == 1) m_key = name;
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return false;
    }

private:
    template <class T>
    bool Take(const T& value) {
        if (m_depth != 1) return true;
        if (const std::optional<Preferences::Value> stored = StoredValue(Json(value))) m_values[m_key] = *stored;
        return true;
    }

    std::map<std::string, Preferences::Value>& m_values;
    int m_depth = 0;
    std::string m_key;
};

/// Every value that can still be read: those before the first fault, and then those on whole lines, as the store
/// writes one member to a line.
void Salvage(const std::string& text, std::map<std::string, Preferences::Value>& values) {
    MemberCollector collector(values);
    Json::sax_parse(text, &collector, Json::input_format_t::json, /*strict=*/false, /*ignore_comments=*/true);
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (std::isspace(static_cast<unsigned char>(line.back())) || line.back() == ',')) {
            line.pop_back();
        }
        const Json member = Json::parse('{' + line + '}', nullptr, false, /*ignore_comments=*/true);
        if (!member.is_object()) continue;
        for (const auto& [key, value] : member.items()) {
            if (const std::optional<Preferences::Value> stored = StoredValue(value)) values.try_emplace(key, *stored);
        }
    }
}

}  // namespace

Preferences::Preferences() : m_path(DataFolder() / kFileName) {
    try {
        if (const std::optional<std::string> text = ReadFile(m_path, kLargestPreferencesFile)) Parse(*text);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::file_too_large) {
            // Read again on every run, it would hide every change for good; so it goes aside at the first save.
            m_oversized = true;
            m_changed = true;
            Log::Warning("The preferences start afresh, and the file as it was is kept beside it: {}", error.what());
            return;
        }
        m_unreadable = true;
        Log::Warning("The preferences can't be read, so changes to them won't be kept: {}", error.what());
    }
}

void Preferences::Parse(const std::string& text) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            if (const std::optional<Value> stored = StoredValue(value)) m_values[key] = *stored;
        }
        return;
    }
    Salvage(text, m_values);
    m_damagedText = text;
    m_changed = true;  // So the next save leaves a whole file.
    Log::Warning("{} is damaged: {} of its values could still be read, and the file as it was is kept beside it",
                 kFileName, m_values.size());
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

void Preferences::KeepDamagedFile() {
    if (m_oversized) {
        Log::Info("The preferences as they were found are kept as {}", PutAside(m_path).filename().string());
        m_oversized = false;
    }
    if (m_damagedText) {
        const std::filesystem::path copy = KeepDamagedCopy(m_path, *m_damagedText);
        Log::Info("The preferences as they were found are kept as {}", copy.filename().string());
        m_damagedText.reset();
    }
}

std::string Preferences::Text() const {
    Json json = Json::object();
    for (const auto& entry : m_values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    const auto text = [&](int indent) { return json.dump(indent, ' ', false, Json::error_handler_t::replace) + '\n'; };
    // A store read from a file near the largest that is read could outgrow it by its line breaks and indents alone.
    std::string pretty = text(2);
    return pretty.size() <= kLargestPreferencesFile ? pretty : text(-1);
}

void Preferences::DropLargestValues(size_t excess) {
    std::vector<std::pair<size_t, std::string>> sizes;
    for (const auto& [key, value] : m_values) {
        // Measured as it is written: a text from the device may hold letters that are not UTF-8.
        const size_t size = std::visit(
            [](const auto& held) { return Json(held).dump(-1, ' ', false, Json::error_handler_t::replace).size(); },
            value);
        sizes.emplace_back(key.size() + size + kMemberFrame, key);
    }
    std::ranges::sort(sizes, std::greater{});
    size_t dropped = 0;
    for (const auto& [size, key] : sizes) {
        if (dropped >= excess) break;
        m_values.erase(key);
        dropped += size;
        Log::Warning(
            "{} would be written larger than it is read, so the value of \"{}\" ({} bytes) is dropped, and the "
            "file as it was is kept beside it",
            kFileName, key.substr(0, kLongestKeyShown), size);
    }
}

void Preferences::Save() {
    if (!m_changed || m_unreadable) return;
    try {
        std::string text = Text();
        while (text.size() > kLargestPreferencesFile) {
            // Written so, the file would be put aside at the next start, and every value with it.
            if (!m_damagedText && !m_oversized) m_damagedText = ReadFile(m_path, kLargestPreferencesFile);
            DropLargestValues(text.size() - kLargestPreferencesFile);
            text = Text();
        }
        KeepDamagedFile();
        ReplaceFile(m_path, text);
        m_changed = false;
    } catch (const std::system_error& error) {
        WarnOfFailedWrite(error, "the preferences");
    }
}

}  // namespace smudgery
