/*
 * Opens a telemetry session in the background and sends events through it. ExtendedInit starts a
 * coroutine that waits for the network and starts the session, whose result arrives in
 * OnZelnInitialized. Events reported before then are queued; both they and later ones leave
 * through SendEventToZeln, which tells the listener of the outcome.
 */
#include "telemetry/trackers/TrackerZeln.h"

#include "app/device/DeviceUtilsManager.h"
#include "engine/core/Log.h"

namespace smudgery::Analytics {

// A network that returns 10 seconds after a check is noticed 80 seconds later.
constexpr float kSecondsBetweenNetworkChecks = 90;

TrackerZeln::TrackerZeln(std::string applicationName, const std::string& applicationId, const std::string& gameVersion,
                         std::vector<std::string> eventsIds, Attributes gameStartParams, Attributes playerStartParams)
    : m_applicationName(std::move(applicationName)),
      m_eventsIds(std::move(eventsIds)),
      m_zelnManager(applicationId, gameVersion),
      m_gameStartParams(std::move(gameStartParams)),
      m_playerStartParams(std::move(playerStartParams)) {}

void TrackerZeln::ExtendedInit(const std::string& /*userId*/) {
    if (m_initState != EInitState::NotInitialised) return;
    m_initState = EInitState::Initialising;
    // The handle is kept so that the destructor can stop the coroutine, which uses this object.
    m_startUp = CoroutineManager::Instance().StartCoroutine(InitBackgroundTask());
}

Routine TrackerZeln::InitBackgroundTask() {
    while (!DeviceUtilsManager::InternetReachable()) co_await Seconds{kSecondsBetweenNetworkChecks};
    Routine session =
        m_zelnManager.StartSession(std::bind_front(&TrackerZeln::OnZelnInitialized, this), m_applicationName,
                                   ToJson(m_gameStartParams), ToJson(m_playerStartParams), m_eventsIds);
    co_await std::move(session);
}

void TrackerZeln::OnZelnInitialized(bool result) {
    // The state stays at Initialising after a failure, so events go on being queued and
    // ExtendedInit won't try again.
    if (!result) return;
    m_initState = EInitState::Inititialised;
    // The queue is emptied before the first send, so the loop walks a list that nothing else can
    // change.
    for (const auto& [eventId, optParams] : std::exchange(m_queuedEvents, {})) SendEventToZeln(eventId, optParams);
}

bool TrackerZeln::ExtendedSendEvent(const std::string& eventId, const Attributes& optParams) {
    if (m_initState != EInitState::Inititialised) {
        m_queuedEvents.push_back({eventId, optParams});
        return false;
    }
    SendEventToZeln(eventId, optParams);
    return true;
}

void TrackerZeln::SendEventToZeln(const std::string& eventId, const Attributes& optParams) {
    bool sent = false;
    try {
        sent = m_zelnManager.Send(eventId, &optParams);
    } catch (const std::runtime_error& error) {
        // Whoever reports is in the middle of something that matters more, such as ending a match.
        Log::Warning("The telemetry event {} was not sent: {}", eventId, error.what());
    }
    OnEventSent(eventId, sent);
}

}  // namespace smudgery::Analytics
