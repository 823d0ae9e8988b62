#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Service.h"

namespace smudgery {

/// The key-value preference store. Changes reach its file at Save, at a pause and at the end of the run.
class Preferences : public System {
public:
    static constexpr const char* kFileName = "preferences.json";
    using Value = std::variant<int, float, std::string>;

    static Preferences& Store() { return Service<Preferences>(); }

    Preferences();
    ~Preferences() override { Save(); }

    // A key that holds a value of another kind reads as the default.
    int GetInt(const std::string& key, int defaultValue = 0) const { return Get(key, defaultValue); }
    float GetFloat(const std::string& key, float defaultValue = 0) const { return Get(key, defaultValue); }
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const {
        return Get(key, defaultValue);
    }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }
    void DeleteAll();

    /// After a failure the changes stay pending.
    void Save();

private:
    void OnPause(bool /*paused*/) override { Save(); }

    template <class T>
    T Get(const std::string& key, const T& defaultValue) const {
        const auto found = m_values.find(key);
        const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }

    void Set(const std::string& key, Value value);
    void Parse(const std::string& text);
    void KeepDamagedFile();
    /// The file's text, in a line for each value when it fits in the largest file that the store reads.
    std::string Text() const;
    /// Drops values, the largest first, until the text is shorter by `excess` bytes.
    void DropLargestValues(size_t excess);

    std::filesystem::path m_path;
    std::map<std::string, Value> m_values;
    bool m_changed = false;
    /// The file as it was found, when it was damaged and is not yet copied aside.
    std::optional<std::string> m_damagedText;
    /// A file too large to be the store's, not yet moved aside to the copy's name.
    bool m_oversized = false;
    /// A file that exists but can't be read is never overwritten.
    bool m_unreadable = false;
};

}  // namespace smudgery
