#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace smudgery {

/// Thrown when the data folder can't be had for this run alone. Its code is the system's reason.
class FolderNotLocked : public std::system_error {
public:
    FolderNotLocked(std::error_code code, std::string text) : std::system_error(code), m_text(std::move(text)) {}
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_text;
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
    explicit FolderLock(std::filesystem::path folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// To be called before anything is written in the folder. Where its path no longer leads to the folder that is
    /// held (it was deleted or replaced, or could not be made at first), makes the folder there and holds it in place
    /// of the old one. Throws as the constructor does, and then still holds what it held; where the folder can't be
    /// made, holds nothing new, as nothing can be written there.
    void Follow();

private:
    struct Identity {
        dev_t device;
        ino_t node;
        bool operator==(const Identity&) const = default;
    };

    /// Makes the folder that the path leads to now, and locks it in place of what is held. `inUse` words the
    /// refusal where another holds it.
    void MakeAndLock(std::string_view inUse);
    void Release();

    std::filesystem::path m_path;
    int m_folder = -1;
    int m_file = -1;
    /// The folder that is held; none while none is.
    std::optional<Identity> m_held;
};

}  // namespace smudgery
