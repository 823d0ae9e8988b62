#pragma once

// What the library knows of the process that loaded it. All of it is for one thread.

#include <array>
#include <optional>
#include <set>
#include <string>

namespace tozu {

using ErrorCallback = void (*)(const char* message);
using ArgumentErrorCallback = void (*)(const char* message, const char* parameterName);
using StringCallback = char* (*)(const char* text);
using WideStringCallback = char* (*)(const char16_t* text);

/// Thrown inside the library; the entry that it leaves hands it to the host's callback of that kind.
struct Error {
    // Kinds count through the plain callbacks and then through those for arguments.
    static constexpr int kSystem = 10;
    static constexpr int kArgument = 11;
    static constexpr int kNullArgument = 12;
    static constexpr int kArgumentOutOfRange = 13;

    int kind;
    std::string message;
    std::string parameterName;
};

struct EventSettings {
    std::set<std::string> cacheableNames;
    std::string gameStartData;
    size_t saveGameMaxSize = 0;
};

/// How tests make the service behave.
struct Script {
    bool refuseSessions = false;
    bool holdEvents = false;
    /// The next call of this entry reports the error, and then does its work all the same.
    std::string failingEntry;
    Error error;
};

struct Host {
    void Report(const Error& error) const;
    /// A copy that the host made and will free.
    char* Text(const std::string& text) const { return createString ? createString(text.c_str()) : nullptr; }

    std::array<ErrorCallback, 11> errorCallbacks{};
    std::array<ArgumentErrorCallback, 3> argumentErrorCallbacks{};
    StringCallback createString = nullptr;
    WideStringCallback createWideString = nullptr;

    std::string dataFolder;
    std::string installId;
    /// Set by a successful configuration.
    std::optional<EventSettings> settings;

    Script script;
    int liveObjects = 0;
};

Host& TheHost();

}  // namespace tozu
