#include "Objects.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "platform/EventJournal.h"

namespace tozu {

using Json = nlohmann::json;
using smudgery::EventJournal;

bool Guid::IsValid() const {
    constexpr std::string_view kShape = "00000000-0000-0000-0000-000000000000";
    return std::ranges::equal(
        text, kShape, [](unsigned char c, char shape) { return shape == '-' ? c == '-' : std::isxdigit(c) != 0; });
}

bool AsyncResultBase::Poll() {
    if (std::exchange(polled, true)) Wait();
    return static_cast<bool>(work);
}

bool AsyncResultBase::Wait() {
    if (work) succeeded = std::exchange(work, nullptr)();
    return succeeded;
}

bool Session::Open(const std::string& previousSessions) {
    if (TheHost().script.refuseSessions || !TheHost().settings) return false;
    std::istringstream lines(previousSessions);
    for (std::string line; std::getline(lines, line);) {
        const Json event = Json::parse(line, nullptr, false);
        const bool isWhole = event.contains("data") && event.contains("name") && event["name"].is_string();
        if (isWhole) m_unsent.push_back({event["name"], line});
    }
    m_open = true;
    Deliver();
    return true;
}

void Session::Push(const std::string& name, const std::string& dataJson) {
    if (!Json::parse(dataJson, nullptr, false).is_object() || dataJson.find('\n') != std::string::npos) {
        throw Error{Error::kArgument, "the event's data is not a JSON object on one line", "gameEvent"};
    }
    m_unsent.push_back({name, EventJournal::Line(name, dataJson)});
    Deliver();
}

void Session::Deliver() {
    if (!m_open || TheHost().script.holdEvents) return;
    const EventJournal journal(TheHost().dataFolder, "telemetry");
    while (!m_unsent.empty() && journal.Append(m_unsent.front().line)) m_unsent.pop_front();
}

std::string Session::PopUnsent(std::string previousSessions) {
    const EventSettings settings = TheHost().settings.value_or(EventSettings{});
    std::string text = std::move(previousSessions);
    for (Event& event : std::exchange(m_unsent, {})) {
        const bool fits = text.size() + event.line.size() < settings.saveGameMaxSize;
        if (fits && settings.cacheableNames.contains(event.name)) {
            text += event.line + '\n';
        } else {
            m_unsent.push_back(std::move(event));
        }
    }
    return text;
}

}  // namespace tozu
