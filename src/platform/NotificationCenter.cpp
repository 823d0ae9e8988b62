#include "platform/NotificationCenter.h"

#include "engine/core/Files.h"
#include "platform/Json.h"

namespace smudgery {

void NotificationCenter::Send(const Notification& notification, const std::string& channelId) {
    JsonObject entry;
    entry.Add("channel", m_channels.at(channelId).id).Add("title", notification.title).Add("text", notification.text);
    entry.Add("fireTime", notification.fireTime).Add("removeWhenTapped", notification.removeWhenTapped);
    m_scheduled += entry.Text() + '\n';
    try {
        ReplaceFile(DataFolder() / kFileName, m_scheduled);
    } catch (const std::system_error& error) {
        WarnOfFailedWrite(error, "the reminders");
    }
}

void NotificationCenter::CancelAll() {
    m_scheduled.clear();
    try {
        HoldFolderFor(DataFolder() / kFileName);
    } catch (const std::system_error& error) {
        WarnOfFailedWrite(error, "the reminders");
        return;
    }
    std::error_code ignored;
    std::filesystem::remove(DataFolder() / kFileName, ignored);
}

}  // namespace smudgery
