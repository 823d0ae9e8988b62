#pragma once

#include "telemetry/trackers/Tracker.h"

namespace smudgery::Analytics {

/// Forwards every event to the app-analytics service, with '_' in place of each '.' in its name.
class TrackerFirebase : public Tracker {
private:
    void ExtendedInit(const std::string& /*userId*/) override {}
    bool ExtendedSendEvent(const std::string& eventId, const Attributes& optParams) override;
};

}  // namespace smudgery::Analytics
