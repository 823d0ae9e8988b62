#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace smudgery {

/// Where a stand-in for an analytics service puts its events: `analytics/NAME.jsonl`, one to a line. A full file
/// becomes `NAME.jsonl.1`, in place of the one before.
class EventJournal {
public:
    static constexpr uintmax_t kRollOverBytes = 4 << 20;

    EventJournal(const std::filesystem::path& dataFolder, const std::string& name)
        : m_path(dataFolder / "analytics" / (name + ".jsonl")) {}

    /// {"name": ..., "data": ...}
    static std::string Line(std::string_view name, std::string_view dataJson);

    /// False when it could not be written. A journal or an `analytics` folder that is a link, or a journal that has
    /// another name, is not written through.
    bool Append(const std::string& line) const;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace smudgery
