/*
 * Builds the trackers, passes each event to those it is defined for, and measures session and
 * gameplay time. InitAndRunTrackers comes first; before it, FindTracker finds nothing and events
 * go nowhere. The Report methods collect attributes and call Track_SendEvent, which looks the
 * event up in the settings and visits the trackers in a fixed order. Trackers answer through
 * Tracke_OnEventSent, where a unique event is marked as sent in the preferences.
 */
#include "telemetry/AnalyticsManager.h"

#include "engine/core/Enum.h"
#include "foundation/SaturatingAdd.h"
#include "foundation/Singletons.h"
#include "platform/Device.h"
#include "telemetry/trackers/TrackerAppsFlyer.h"
#include "telemetry/trackers/TrackerFirebase.h"
#include "telemetry/trackers/TrackerZeln.h"

namespace smudgery::Analytics {

std::string Constants::GetMobileStopCauseAsString(EMobileStopCause cause) { return std::string(EnumName(cause)); }

// The routine works on this object's counters, so it must not outlive them.
Manager::~Manager() { m_playtimeRoutine.Stop(); }

void Manager::InitAndRunTrackers() {
    // A second call would count another session and start a second routine, making every second
    // count twice.
    if (m_initialised) return;
    Init();
    m_initialised = true;
    Persistence_SetSessionCount(SaturatingAdd(Persistence_SessionCount(), 1));
    m_playtimeRoutine = CoroutineManager::Instance().StartCoroutine(CountPlaytime());
    // One id, new for each run, shared by all trackers.
    m_userGUID = Device::Current().NewGuid();
    for (const auto& [id, tracker] : m_trackers) {
        tracker->Init(m_userGUID, std::bind_front(&Manager::Tracke_OnEventSent, this));
    }
}

void Manager::Init() {
    m_events = m_settings.Events;
    std::vector<std::string> cacheable;
    for (const TrackerEvent& event : m_events) {
        // An id listed several times in the settings is passed on once.
        const bool isNew = std::ranges::count(cacheable, event.Id) == 0;
        if (isNew && event.IsDefinedForTrackerId(ETrackerId::Zeln)) cacheable.push_back(event.Id);
    }
    m_trackers[ETrackerId::Zeln] =
        std::make_unique<TrackerZeln>(m_settings.ZelnAppName, m_settings.ZelnAppId, m_settings.GameVersion, cacheable,
                                      Att_GetGameStartAttributes(), Att_GetPlayerStartAttributes());
    m_trackers[ETrackerId::AppsFlyer] =
        std::make_unique<TrackerAppsFlyer>(m_settings.AppsFlyerKey, m_settings.AppsFlyerAppId);
    m_trackers[ETrackerId::Firebase] = std::make_unique<TrackerFirebase>();
}

// The pointer leads into m_events and holds as long as that list is unchanged. An empty id finds
// nothing, even if the settings contain an entry without an id.
const TrackerEvent* Manager::FindEvent(const std::string& eventId) const {
    const auto found = std::ranges::find(m_events, eventId, &TrackerEvent::Id);
    return eventId.empty() || found == m_events.end() ? nullptr : &*found;
}

Tracker* Manager::FindTracker(ETrackerId trackerId) const {
    const auto* tracker = m_trackers.Find(trackerId);
    return m_initialised && tracker ? tracker->get() : nullptr;
}

std::string Manager::GetProfileId(ETrackerId trackerId) const {
    const Tracker* tracker = FindTracker(trackerId);
    return tracker ? tracker->GetProfileId() : "";
}

void Manager::Track_SendEvent(const std::string& eventId, const Attributes& attributes) {
    const TrackerEvent* event = FindEvent(eventId);
    if (!event) return;
    // An event that the settings don't define has already been dropped. Uniqueness isn't checked
    // here, so a caller that must not repeat an event asks Track_HasUniqueEventBeenSent first, as
    // Report_PlayerInfo does.
    for (const ETrackerId trackerId : Constants::TRACKER_ID_VALUES) {
        Tracker* tracker = FindTracker(trackerId);
        if (tracker && event->IsDefinedForTrackerId(trackerId)) tracker->SendEvent(eventId, attributes);
    }
}

void Manager::Tracke_OnEventSent(const std::string& eventId, bool success) {
    // A failed send leaves no mark, so the event can be tried again, even in a later run.
    if (success && Track_IsUniqueEvent(eventId) && !Track_HasUniqueEventBeenSent(eventId)) {
        Persistence_SetBool(Persistence_GetUniqueEventId(eventId), true);
    }
}

bool Manager::Track_IsUniqueEvent(const std::string& eventId) const {
    const TrackerEvent* event = FindEvent(eventId);
    return event && event->IsUnique;
}

bool Manager::Track_HasUniqueEventBeenSent(const std::string& eventId) const {
    return Track_IsUniqueEvent(eventId) && Persistence_GetBool(Persistence_GetUniqueEventId(eventId));
}

Routine Manager::CountPlaytime() {
    for (;;) {
        // Counts before it waits, so a second that has only begun counts as one. A counter at -1
        // is skipped, or it would reach 0 and look started.
        if (Session_HasBeenStarted()) ++Session_Playtime;
        if (Gameplay_HasBeenStarted()) ++Gameplay_Playtime;
        co_await RealSeconds{1};
    }
}

void Manager::Gameplay_Stop() {
    // Leaves out both 0 and the -1 of a round that never started, which would lower the total.
    if (Gameplay_Playtime > 0) {
        Persistence_SetTotalPlaytime(SaturatingAdd(Persistence_TotalPlaytime(), Gameplay_Playtime));
    }
    Gameplay_Reset();
}

void Manager::Reset() {
    Session_Reset();
    Gameplay_Reset();
    Persistence_Reset();
}

void Manager::Report_AppStartedOrMaximized() {
    // A repeated call must not set the running session's time back to 0.
    if (Session_HasBeenStarted()) return;
    Session_Start();
    Attributes set;
    Att_AddString(set, "abtesting", m_settings.ABTesting);
    Att_AddPlayerProgress(set);
    Track_SendEvent(TRACK_EVENT_MOBILE_START, set);
}

void Manager::Report_AppMinimizedOrQuit(EMobileStopCause cause) {
    if (!Session_HasBeenStarted()) return;
    Attributes set;
    Att_AddBoolAsInt(set, "isPayingSession", false);
    Att_AddString(set, "stopCause", Constants::GetMobileStopCauseAsString(cause));
    Att_AddTotalPlaytime(set);
    Att_AddSessionPlaytime(set);
    Att_AddPlayerProgress(set);
    Track_SendEvent(TRACK_EVENT_MOBILE_STOP, set);
    // Comes last, because it sets the playtime just reported to -1. It also makes a quit that
    // follows a minimise send nothing.
    Session_Stop();
}

void Manager::Report_GameCrash(bool isFatal, const std::string& errorType, const std::string& errorMessage) {
    Attributes set;
    Att_AddPlayerProgress(set);
    Att_AddBoolAsInt(set, "isFatal", isFatal);
    Att_AddString(set, "errorType", errorType);
    Att_AddString(set, "errorMessage", errorMessage);
    Track_SendEvent(TRACK_EVENT_GAME_CRASH, set);
}

void Manager::Report_PlayerInfo() {
    if (Track_HasUniqueEventBeenSent(TRACK_EVENT_PLAYER_INFO)) return;
    // Without an id nothing is sent and nothing marked, so a later call asks again.
    Att_RequestAdvertisingId([this](bool success, const std::string& id) {
        if (success) Track_SendEvent(TRACK_EVENT_PLAYER_INFO, {{"acq_marketing_id", id}});
    });
}

}  // namespace smudgery::Analytics
