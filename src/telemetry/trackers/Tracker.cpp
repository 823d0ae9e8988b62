#include "telemetry/trackers/Tracker.h"

namespace smudgery::Analytics {
namespace {

int Bit(ETrackerId trackerId, bool set = true) { return set ? static_cast<int>(trackerId) : 0; }

}  // namespace

void TrackerEvent::Setup(std::string id, bool isUnique, int trackersMask) {
    Id = std::move(id);
    IsUnique = isUnique;
    Trackers = trackersMask;
}

void TrackerEvent::Setup(std::string id, bool isUnique, bool useZeln, bool useAppsFlyer, bool useFirebase) {
    Setup(std::move(id), isUnique,
          Bit(ETrackerId::Zeln, useZeln) | Bit(ETrackerId::AppsFlyer, useAppsFlyer) |
              Bit(ETrackerId::Firebase, useFirebase));
}

bool TrackerEvent::IsDefinedForTrackerId(ETrackerId trackerId) const {
    return (Trackers & Bit(trackerId)) == Bit(trackerId);
}

void Tracker::Init(const std::string& userId, EventSent onEventSent) {
    m_onEventSent = std::move(onEventSent);
    ExtendedInit(userId);
}

void Tracker::SendEvent(const std::string& eventId, const Attributes& optParams) {
    OnEventSent(eventId, ExtendedSendEvent(eventId, optParams));
}

void Tracker::OnEventSent(const std::string& eventId, bool success) const {
    if (m_onEventSent) m_onEventSent(eventId, success);
}

}  // namespace smudgery::Analytics
