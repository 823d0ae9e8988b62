#pragma once

#include <functional>
#include <string>

#include "telemetry/Attributes.h"

namespace smudgery::Analytics {

/// Bits of an event's tracker mask: install attribution, our own telemetry, app analytics.
enum class ETrackerId { AppsFlyer = 2, Zeln = 4, Firebase = 8 };

/// An event that may be sent, and who receives it.
struct TrackerEvent {
    TrackerEvent(std::string id, bool isUnique, int trackersMask) { Setup(std::move(id), isUnique, trackersMask); }
    TrackerEvent(std::string id, bool isUnique, bool useZeln, bool useAppsFlyer, bool useFirebase) {
        Setup(std::move(id), isUnique, useZeln, useAppsFlyer, useFirebase);
    }

    void Setup(std::string id, bool isUnique, int trackersMask);
    void Setup(std::string id, bool isUnique, bool useZeln, bool useAppsFlyer, bool useFirebase);
    bool IsDefinedForTrackerId(ETrackerId trackerId) const;

    std::string Id;
    int Trackers = 0;
    /// Delivered at most once for an install.
    bool IsUnique = false;
};

/// Delivers events to one analytics service.
class Tracker {
public:
    using EventSent = std::function<void(const std::string& eventId, bool success)>;

    virtual ~Tracker() = default;

    void Init(const std::string& userId, EventSent onEventSent);
    void SendEvent(const std::string& eventId, const Attributes& optParams);

    /// Stores what has to outlast the run.
    virtual void Save() {}
    virtual std::string GetProfileId() const { return "unsupported_profile_id"; }

protected:
    void OnEventSent(const std::string& eventId, bool success) const;

private:
    virtual void ExtendedInit(const std::string& userId) = 0;
    /// True when the event was delivered or handed over.
    virtual bool ExtendedSendEvent(const std::string& eventId, const Attributes& optParams) = 0;

    EventSent m_onEventSent;
};

}  // namespace smudgery::Analytics
