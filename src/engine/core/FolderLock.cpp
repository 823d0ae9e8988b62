#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace smudgery {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    m_descriptor = open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_descriptor < 0 || flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int cause = errno;
    close(m_descriptor);
    m_descriptor = -1;
    if (cause == EWOULDBLOCK) {
        throw FolderInUse(fmt::format("the data folder {} is in use by another copy of the game", folder.string()));
    }
}

FolderLock::~FolderLock() {
    if (m_descriptor >= 0) close(m_descriptor);
}

}  // namespace smudgery
