#include "platform/AttributionSdk.h"

#include "engine/core/Files.h"
#include "platform/EventJournal.h"
#include "platform/Json.h"

namespace smudgery {

void AttributionSdk::SendEvent(const std::string& name, const Parameters& parameters) const {
    if (!m_started) return;
    JsonObject data;
    for (const auto& [key, value] : parameters) data.Add(key, value);
    EventJournal(DataFolder(), "attribution").Append(EventJournal::Line(name, data.Text()));
}

}  // namespace smudgery
