#include "engine/core/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <system_error>
#include <utility>

namespace smudgery {
namespace {

[[noreturn]] void ThrowLastError(const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), path.string());
}

/// A refusal that says all in its own words, without the system's text for its code after them.
class Refusal : public std::system_error {
public:
    Refusal(std::errc code, std::string text)
        : std::system_error(std::make_error_code(code)), m_text(std::move(text)) {}
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_text;
};

/// What a file that is no plain file is, in the player's words.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

std::string SizeText(uintmax_t bytes) {
    constexpr uintmax_t kMebibyte = uintmax_t{1} << 20;
    return bytes % kMebibyte == 0 ? fmt::format("{} MiB", bytes / kMebibyte) : fmt::format("{} bytes", bytes);
}

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : m_number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return m_number >= 0; }
    int Number() const { return m_number; }
    bool Close() { return IsOpen() && close(std::exchange(m_number, -1)) == 0; }

private:
    int m_number;
};

/// Takes away what a run that stopped half-way, or another program, left in the draft's place: a file, a link, a pipe
/// or an empty folder.
void RemoveStaleDraft(const std::filesystem::path& path) {
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return;
    if (errno == EISDIR && rmdir(path.c_str()) == 0) return;
    ThrowLastError(path);
}

void WriteAndSync(const std::filesystem::path& path, std::string_view content) {
    RemoveStaleDraft(path);
    // A new file only, so that nothing put in the draft's place since (a link, say) is written through. A pipe would
    // otherwise hold the game until something reads it.
    Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK);
    if (!file.IsOpen()) ThrowLastError(path);
    while (!content.empty()) {
        const ssize_t written = write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) ThrowLastError(path);
        if (written > 0) content.remove_prefix(static_cast<size_t>(written));
    }
    if (fsync(file.Number()) != 0 || !file.Close()) ThrowLastError(path);
}

/// Nothing at all is there, not even a link that leads nowhere.
bool IsFree(const std::filesystem::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

bool IsPlainFile(const std::filesystem::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// Tries each copy's name that nothing holds, in order, and when none takes the copy, the last copy's place if a file
/// of the game's is there. Whatever else holds a name (a folder, a link, a draft that can't be taken away) is left as
/// it is.
template <class Keep>
std::filesystem::path KeepAtCopysPlace(const std::filesystem::path& path, const Keep& keep) {
    std::exception_ptr firstFailure;
    const auto tryAt = [&](const std::filesystem::path& copy, bool free) {
        try {
            keep(copy, free);
            return true;
        } catch (const std::system_error&) {
            if (!firstFailure) firstFailure = std::current_exception();
            return false;
        }
    };
    for (int number = 1; number <= kDamagedCopies; ++number) {
        const std::filesystem::path copy = DamagedCopyPath(path, number);
        if (IsFree(copy) && tryAt(copy, true)) return copy;
    }
    const std::filesystem::path last = DamagedCopyPath(path, kDamagedCopies);
    if (IsPlainFile(last) && tryAt(last, false)) return last;
    if (firstFailure) std::rethrow_exception(firstFailure);
    throw Refusal(std::errc::file_exists,
                  fmt::format("{}: something else holds each place of its damaged copy", path.string()));
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path, uintmax_t largest) {
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        ThrowLastError(path);
    }
    struct stat status {};
    if (fstat(file.Number(), &status) != 0) ThrowLastError(path);
    if (!S_ISREG(status.st_mode)) {
        throw Refusal(std::errc::invalid_argument,
                      fmt::format("{} is {}, not a plain file", path.string(), KindOf(status.st_mode)));
    }
    const auto tooLarge = [&] {
        return Refusal(std::errc::file_too_large,
                       fmt::format("{} holds more than the {} that it may", path.string(), SizeText(largest)));
    };
    if (static_cast<uintmax_t>(status.st_size) > largest) throw tooLarge();
    std::string content;
    std::array<char, 16384> buffer;
    while (const ssize_t count = read(file.Number(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) ThrowLastError(path);
        if (count > 0) content.append(buffer.data(), static_cast<size_t>(count));
        if (content.size() > largest) throw tooLarge();  // It grew while being read.
    }
    return content;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    HoldFolderFor(path);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path draft = path.string() + ".new";
    try {
        WriteAndSync(draft, content);
        std::filesystem::rename(draft, path);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
}

std::filesystem::path DamagedCopyPath(const std::filesystem::path& path, int number) {
    return path.string() + (number == 1 ? ".damaged" : fmt::format(".damaged-{}", number));
}

std::filesystem::path KeepDamagedCopy(const std::filesystem::path& path, std::string_view content) {
    // Replacing a file works the same at a free name and in the last copy's place.
    return KeepAtCopysPlace(path,
                            [&](const std::filesystem::path& copy, bool /*free*/) { ReplaceFile(copy, content); });
}

std::filesystem::path PutAside(const std::filesystem::path& path) {
    HoldFolderFor(path);
    return KeepAtCopysPlace(path, [&](const std::filesystem::path& copy, bool free) {
        // At a free name, a file that came there meanwhile is never moved over.
        const unsigned flags = free ? RENAME_NOREPLACE : 0;
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, copy.c_str(), flags) == 0) return;
        // A file system that can't refuse to replace; the name was free a moment ago.
        if (errno == EINVAL && free && rename(path.c_str(), copy.c_str()) == 0) return;
        ThrowLastError(copy);
    });
}

}  // namespace smudgery
