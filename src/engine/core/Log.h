#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace smudgery {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The engine log. It goes to standard error, and any thread may write to it.
namespace Log {

using Listener = std::function<void(LogType type, const std::string& text)>;

void Write(LogType type, const std::string& text);

/// Calls `listener` for every message until the run ends, always on the main thread. What a listener itself logs is
/// printed but not announced again.
void Subscribe(Listener listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled; call it from a catch block. `where` may be empty.
void CurrentException(const std::string& where = {});

}  // namespace Log
}  // namespace smudgery
