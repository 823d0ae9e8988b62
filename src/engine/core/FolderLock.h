#pragma once

#include <filesystem>
#include <stdexcept>

namespace smudgery {

/// Thrown when the data folder can't be had for this run alone.
struct FolderNotLocked : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Thrown when another program holds the lock on the data folder.
struct FolderInUse : FolderNotLocked {
    using FolderNotLocked::FolderNotLocked;
};

/// Holds the data folder for one run, so that two copies of the game never write over each other's files. The kernel
/// lets go of it when the process ends, however it ends, so a crash never leaves the folder locked.
class FolderLock {
public:
    static constexpr const char* kFileName = ".lock";

    /// Throws FolderInUse when another program holds the folder, and FolderNotLocked when neither the folder nor its
    /// `.lock` can be opened. A folder that can't be made is not locked, since nothing can be kept in it anyway.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    /// The descriptor, locked, or -1 where it is no good for a lock. Throws FolderInUse where another holds it.
    int Take(int descriptor, const std::filesystem::path& folder);
    void Release();

    int m_folder = -1;
    int m_file = -1;
};

}  // namespace smudgery
