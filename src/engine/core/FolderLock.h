#pragma once

#include <filesystem>
#include <stdexcept>

namespace smudgery {

/// Thrown when another program holds the lock on the data folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Holds the data folder for one run, so that two copies of the game never write over each other's files. The kernel
/// lets go of it when the process ends, however it ends, so a crash never leaves the folder locked.
class FolderLock {
public:
    static constexpr const char* kFileName = ".lock";

    /// Throws FolderInUse when another program holds the folder. A folder that can't be made or written is not locked,
    /// since nothing can be kept in it anyway.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_descriptor = -1;
};

}  // namespace smudgery
