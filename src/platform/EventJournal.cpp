#include "platform/EventJournal.h"

#include <fstream>

#include "platform/Json.h"

namespace smudgery {

namespace fs = std::filesystem;

std::string EventJournal::Line(std::string_view name, std::string_view dataJson) {
    return JsonObject().Add("name", name).AddJson("data", dataJson).Text();
}

bool EventJournal::Append(const std::string& line) const {
    std::error_code error;
    fs::create_directories(m_path.parent_path(), error);
    const uintmax_t size = fs::file_size(m_path, error);
    if (!error && size + line.size() >= kRollOverBytes) fs::rename(m_path, m_path.string() + ".1", error);

    std::ofstream file(m_path, std::ios::app | std::ios::binary);
    file << line + '\n' << std::flush;
    return file.good();
}

}  // namespace smudgery
