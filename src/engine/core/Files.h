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

/// Logs that one of the player's files could not be written, and what of theirs is not kept, such as "progress" or "the
/// preferences". For each, only the run's first failure of a file (a std::system_error) is logged, and the first of
/// anything else that failed on the way, such as a library.
void WarnOfFailedWrite(const std::exception& error, std::string_view notKept);
/// The cause of the run's first failed write of what is named so, once one has failed.
std::optional<std::error_code> FirstFailedWrite(std::string_view notKept);

/// Far more than any file that the game reads; a larger one is surely not what it seems.
inline constexpr uintmax_t kLargestFile = uintmax_t{256} << 20;

/// The whole file, or nothing when there is no such file. Throws std::system_error when it can't be read, is no plain
/// file (a pipe or a device) or holds more than `largest` bytes.
std::optional<std::string> ReadFile(const std::filesystem::path& path, uintmax_t largest = kLargestFile);

/// Replaces the file so that a crash or a full disk at any moment leaves the old content or the new, whole. Creates
/// missing folders, and holds the data folder first (HoldFolderFor). Throws std::system_error when it fails.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// How many copies of a damaged file are kept beside it, so that a damage that comes back on every run can't fill the
/// disk.
inline constexpr int kDamagedCopies = 5;

/// The name of the numbered copy of a player's file that the game could not take as it was: NAME.damaged for the
/// first, NAME.damaged-2 and on for later ones.
std::filesystem::path DamagedCopyPath(const std::filesystem::path& path, int number = 1);
/// Keeps the file's content as the game found it as a new copy beside it, under the first copy's name that nothing
/// holds. When all are taken, the last copy gives way, so an earlier copy, which holds what the player had before the
/// first damage, is never replaced. Returns where it went. Throws std::system_error when no copy's place takes it.
std::filesystem::path KeepDamagedCopy(const std::filesystem::path& path, std::string_view content);
/// Moves a file that the game won't read to a new copy's place, as KeepDamagedCopy chooses it. Returns where it went.
/// Throws std::system_error when it can't.
std::filesystem::path PutAside(const std::filesystem::path& path);

}  // namespace smudgery
