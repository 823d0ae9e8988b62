/*
 * Reads a file of JSON events, one per line, into two lists that match by index, names and data,
 * and picks out the data by name.
 */
#include "support/Journal.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace smudgery {

std::vector<std::string> Journal::DataOf(const std::string& name) const {
    std::vector<std::string> found;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) found.push_back(data[i]);
    }
    return found;
}

Journal ReadJournal(const std::filesystem::path& path) {
    Journal journal;
    // A file that can't be opened gives an empty journal.
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const auto event = nlohmann::ordered_json::parse(line);
        journal.names.push_back(event.at("name"));
        journal.data.push_back(event.at("data").dump());
    }
    return journal;
}

}  // namespace smudgery
