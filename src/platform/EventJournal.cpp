#include "platform/EventJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

    // Without O_NONBLOCK, opening a pipe waits for a reader that may never come.
    const int file = open(m_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (file < 0) return false;
    struct stat status {};
    // Only a plain file keeps what is written to it.
    bool written = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    const std::string text = line + '\n';
    for (std::string_view rest = text; written && !rest.empty();) {
        const ssize_t count = write(file, rest.data(), rest.size());
        written = count >= 0 || errno == EINTR;
        if (count > 0) rest.remove_prefix(static_cast<size_t>(count));
    }
    return close(file) == 0 && written;
}

}  // namespace smudgery
