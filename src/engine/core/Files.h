#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace smudgery {

/// The folder of the player's files. It may be missing or read-only.
const std::filesystem::path& DataFolder();

/// To be called before anything is written, appended to or removed at `path`. Where it lies in the data folder, makes
/// sure that the run holds the folder that the data folder's path leads to now: one deleted or replaced since, or not
/// made at start, is made and locked afresh. Throws std::system_error where another copy of the game holds it, or it
/// can't be locked, and so nothing may be written there. Elsewhere, and without a run, it does nothing.
void HoldFolderFor(const std::filesystem::path& path);

/// Logs that one of the player's files could not be written. Only the run's first failure of a file (a
/// std::system_error) is logged, and the first of anything else that failed on the way, such as a library.
void WarnOfFailedWrite(const std::exception& error);
/// The cause of the run's first failed write of a file, once one has failed.
std::optional<std::error_code> FirstFailedWrite();

/// Far more than any file that the game reads; a larger one is surely not what it seems.
inline constexpr uintmax_t kLargestFile = uintmax_t{256} << 20;

/// The whole file, or nothing when there is no such file. Throws std::system_error when it can't be read, is no plain
/// file (a pipe or a device) or holds more than `largest` bytes.
std::optional<std::string> ReadFile(const std::filesystem::path& path, uintmax_t largest = kLargestFile);

/// Replaces the file so that a crash or a full disk at any moment leaves the old content or the new, whole. Creates
/// missing folders, and holds the data folder first (HoldFolderFor). Throws std::system_error when it fails.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// Where a player's file that the game could not take as it was is kept, beside it, as it was found.
std::filesystem::path DamagedCopyPath(const std::filesystem::path& path);
/// Moves a file that the game won't read to its damaged copy's place, over an earlier copy. Throws
/// std::filesystem::filesystem_error when it can't.
void PutAside(const std::filesystem::path& path);

}  // namespace smudgery
