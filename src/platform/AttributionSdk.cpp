#include "platform/AttributionSdk.h"

#include "engine/core/Files.h"
#include "platform/EventJournal.h"
#include "platform/Json.h"

namespace smudgery {

void AttributionSdk::SendEvent(const std::string& name, const Parameters& parameters) const {
    if (!m_started) return;
    JsonObject data;
    for (const auto& [key, value] : parameters) data.Add(key, value);
    const EventJournal journal(DataFolder(), "attribution");
    try {
        HoldFolderFor(journal.Path());
    } catch (const std::system_error&) {
        return;  // Another copy's; the player hears of it from the next save.
    }
    journal.Append(EventJournal::Line(name, data.Text()));
}

}  // namespace smudgery
