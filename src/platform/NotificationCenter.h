#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace smudgery {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    std::string title;
    std::string text;
    /// Seconds since 1970-01-01 UTC; it may lie in the past.
    int64_t fireTime = 0;
    bool removeWhenTapped = false;
};

/// The local-notification service. A desktop shows none: it only lists what is scheduled in a file, one to a line.
class NotificationCenter {
public:
    static constexpr const char* kFileName = "notifications.jsonl";

    void RegisterChannel(const NotificationChannel& channel) { m_channels[channel.id] = channel; }
    /// Throws std::out_of_range for a channel that was not registered.
    void Send(const Notification& notification, const std::string& channelId);
    /// Also those of earlier runs.
    void CancelAll();

private:
    std::map<std::string, NotificationChannel> m_channels;
    std::string m_scheduled;
};

}  // namespace smudgery
