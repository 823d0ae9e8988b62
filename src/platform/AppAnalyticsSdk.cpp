/*
 * Writes analytics events as JSON lines to a local journal, and answers dependency checks one
 * frame late. An event is dropped when collection is off or the journal's folder can't be held.
 */
#include "platform/AppAnalyticsSdk.h"

#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/EventJournal.h"
#include "platform/Json.h"

namespace smudgery {

void AppAnalyticsSdk::CheckDependencies(std::function<void(DependencyStatus)> continuation) {
    m_continuations.push_back(std::move(continuation));
}

void AppAnalyticsSdk::BeginFrame() {
    // The list is emptied before the calls, so a continuation that calls CheckDependencies() again
    // is queued for the next frame and doesn't disturb this loop.
    for (const auto& continuation : std::exchange(m_continuations, {})) continuation(dependencies);
}

void AppAnalyticsSdk::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) const {
    if (!analyticsCollection) return;
    JsonObject data;
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { data.Add(parameter.name, value); }, parameter.value);
    }
    if (debugLogging) Log::Info("App analytics: {}", name);
    const EventJournal journal(DataFolder(), "app");
    try {
        HoldFolderFor(journal.Path());
    } catch (const std::system_error&) {
        return;  // Another copy's; the player hears of it from the next save.
    }
    journal.Append(EventJournal::Line(name, data.Text()));
}

}  // namespace smudgery
