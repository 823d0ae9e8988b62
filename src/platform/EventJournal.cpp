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
    // Neither its folder nor the journal is opened through a link, which could lead out of the data folder.
    const int folder = open(m_path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return false;
    const std::string name = m_path.filename().string();
    const std::string older = name + ".1";
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
        static_cast<uintmax_t>(status.st_size) + line.size() >= kRollOverBytes) {
        renameat(folder, name.c_str(), folder, older.c_str());
    }

    // Without O_NONBLOCK, opening a pipe waits for a reader that may never come.
    const int file =
        openat(folder, name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    close(folder);
    if (file < 0) return false;
    // Only a plain file keeps what is written to it, and only one of no other name: another name (a hard link) may be
    // a file outside the data folder.
    bool written = fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
    const std::string text = line + '\n';
    for (std::string_view rest = text; written && !rest.empty();) {
        const ssize_t count = write(file, rest.data(), rest.size());
        written = count >= 0 || errno == EINTR;
        if (count > 0) rest.remove_prefix(static_cast<size_t>(count));
    }
    return close(file) == 0 && written;
}

}  // namespace smudgery
