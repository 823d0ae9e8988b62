#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace smudgery {

/// The events in one of the analytics stand-ins' files.
struct Journal {
    /// The attributes, as JSON text, of each event of that name.
    std::vector<std::string> DataOf(const std::string& name) const;

    std::vector<std::string> names;
    std::vector<std::string> data;
};

/// Empty when there is no such file. Throws for a line that is not valid JSON.
Journal ReadJournal(const std::filesystem::path& path);

}  // namespace smudgery
