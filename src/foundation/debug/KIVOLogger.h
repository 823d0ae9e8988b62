#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"

/// The channelled logger: `KIVOLogger::LogError("Net", "lost")` logs "[E] <Net> lost {Client.Connect}" and copies the
/// comment to the debug console.
namespace smudgery::KIVO::KIVOLogger {

using Channel = std::optional<std::string_view>;

/// Shows the comment on the console and returns the line for the log.
std::string Prefix(char logLevel, std::string_view comment, Channel channel, bool includeCaller,
                   std::source_location caller = std::source_location::current());

std::string ComposeMessage(char logLevel, std::string_view comment, Channel channel, std::string_view typeName,
                           std::string_view methodName);

/// One level's operation. The context is the object that the line is about; a text log has no use for it.
struct Level {
    char letter;
    LogType type;

    void operator()(Channel channel, std::string_view comment, Ref<Referent> /*context*/ = {},
                    std::source_location caller = std::source_location::current()) const {
        Log::Write(type, Prefix(letter, comment, channel, type == LogType::Error, caller));
    }

    /// Without a channel nothing is written.
    void operator()(std::string_view /*comment*/, Ref<Referent> /*context*/ = {}) const {}
};

inline constexpr Level LogFatal{'F', LogType::Error};
inline constexpr Level LogError{'E', LogType::Error};
inline constexpr Level LogWarn{'W', LogType::Warning};
inline constexpr Level LogInfo{'I', LogType::Log};
inline constexpr Level LogDebug{'D', LogType::Log};
inline constexpr Level LogTrace{'T', LogType::Log};

}  // namespace smudgery::KIVO::KIVOLogger
