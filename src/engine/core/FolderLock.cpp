#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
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

/// Locks the descriptor without waiting. False where another holds it. One that is no good for a lock is closed and
/// becomes -1.
bool TryLock(int& descriptor) {
    if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    const bool taken = errno == EWOULDBLOCK;
    close(std::exchange(descriptor, -1));
    return !taken;
}

}  // namespace

FolderLock::FolderLock(std::filesystem::path folder) : m_path(std::move(folder)) {
    MakeAndLock("is in use by another copy of the game");
}

void FolderLock::Follow() {
    struct stat status {};
    if (m_held && stat(m_path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
        Identity{status.st_dev, status.st_ino} == *m_held) {
        return;
    }
    MakeAndLock("is now used by another copy of the game");
}

void FolderLock::MakeAndLock(std::string_view inUse) {
    if (m_path.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(m_path, error);
    if (!std::filesystem::is_directory(m_path, error)) return;

    // The folder itself is locked as well as `.lock`, so that two copies never share it, whatever `.lock` has become;
    // `.lock` is what earlier versions lock.
    int folder = open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int cause = folder < 0 ? errno : ENOLCK;
    bool free = TryLock(folder);
    int file = -1;
    if (free) {
        file = OpenLockFile(m_path / kFileName);
        free = TryLock(file);
    }
    if (!free) {
        for (const int descriptor : {folder, file}) {
            if (descriptor >= 0) close(descriptor);
        }
        throw FolderInUse(std::make_error_code(std::errc::resource_unavailable_try_again),
                          fmt::format("the data folder {} {}", m_path.string(), inUse));
    }
    if (folder < 0 && file < 0) {
        throw FolderNotLocked(
            std::error_code(cause, std::generic_category()),
            fmt::format("the data folder {} can't be locked, so another copy of the game could write over its files",
                        m_path.string()));
    }
    struct stat status {};
    const bool known = (folder >= 0 ? fstat(folder, &status) : stat(m_path.c_str(), &status)) == 0;
    Release();
    m_folder = folder;
    m_file = file;
    m_held.reset();
    if (known) m_held = Identity{status.st_dev, status.st_ino};
}

FolderLock::~FolderLock() { Release(); }

void FolderLock::Release() {
    for (int* descriptor : {&m_folder, &m_file}) {
        if (*descriptor >= 0) close(std::exchange(*descriptor, -1));
    }
}

}  // namespace smudgery
