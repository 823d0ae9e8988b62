#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace smudgery {
namespace {

/// `.lock` as it is, whatever it is; a new file where there is none. Only read, so that a file without write permission
/// still serves; without blocking, so that a pipe can't hold the game.
int OpenLockFile(const std::filesystem::path& path) {
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    const int descriptor = open(path.c_str(), kFlags);
    // A new one never through a link, which could make a file anywhere.
    if (descriptor < 0 && errno == ENOENT) return open(path.c_str(), kFlags | O_CREAT | O_NOFOLLOW, 0644);
    return descriptor;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error)) return;
    // The folder itself is locked as well as `.lock`, so that two copies never share it, whatever `.lock` has become;
    // `.lock` is what earlier versions lock.
    m_folder = Take(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder);
    m_file = Take(OpenLockFile(folder / kFileName), folder);
    if (m_folder < 0 && m_file < 0) {
        throw FolderNotLocked(
            fmt::format("the data folder {} can't be locked, so another copy of the game could write over its files",
                        folder.string()));
    }
}

int FolderLock::Take(int descriptor, const std::filesystem::path& folder) {
    if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0) return descriptor;
    const int cause = errno;
    close(descriptor);
    if (cause == EWOULDBLOCK) {
        Release();
        throw FolderInUse(fmt::format("the data folder {} is in use by another copy of the game", folder.string()));
    }
    return -1;
}

FolderLock::~FolderLock() { Release(); }

void FolderLock::Release() {
    for (int* descriptor : {&m_folder, &m_file}) {
        if (*descriptor >= 0) close(std::exchange(*descriptor, -1));
    }
}

}  // namespace smudgery
