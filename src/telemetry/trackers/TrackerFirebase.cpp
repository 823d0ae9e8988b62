/*
 * Hands each event to the app-analytics SDK at once, with no queue and no check of the network,
 * and so reports each as handed over.
 */
#include "telemetry/trackers/TrackerFirebase.h"

#include <algorithm>

#include "platform/AppAnalyticsSdk.h"

namespace smudgery::Analytics {

bool TrackerFirebase::ExtendedSendEvent(const std::string& eventId, const Attributes& optParams) {
    std::string name = eventId;
    // "game.first.ux" goes out as "game_first_ux".
    std::ranges::replace(name, '.', '_');
    std::vector<AppAnalyticsSdk::Parameter> parameters;
    for (const Attributes::Entry& attribute : optParams) {
        // Integers and floats widen to the SDK's 64 bits.
        std::visit([&](const auto& value) { parameters.push_back({attribute.first, value}); }, attribute.second);
    }
    Service<AppAnalyticsSdk>().LogEvent(name, parameters);
    return true;
}

}  // namespace smudgery::Analytics
