#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace smudgery {

/// The folder of the player's files. It may be missing or read-only.
const std::filesystem::path& DataFolder();

/// Logs that one of the player's files could not be written; only the run's first failure is logged.
void WarnOfFailedWrite(const std::exception& error);

/// The whole file, or nothing when there is no such file. Throws std::system_error when it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file so that a crash or a full disk at any moment leaves the old content or the new, whole. Creates
/// missing folders. Throws std::system_error when it fails.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace smudgery
