#pragma once

#include <vector>

#include "telemetry/online/ZelnManager.h"
#include "telemetry/trackers/Tracker.h"

namespace smudgery::Analytics {

/// Sends events to our own telemetry service, and queues them until its session is open. It waits for the network as
/// long as it takes, but makes only one attempt at a session in a run.
class TrackerZeln : public Tracker {
public:
    TrackerZeln(std::string applicationName, const std::string& applicationId, const std::string& gameVersion,
                std::vector<std::string> eventsIds, Attributes gameStartParams, Attributes playerStartParams);
    ~TrackerZeln() override { m_startUp.Stop(); }

    void Save() override { m_zelnManager.OnGameSave(); }
    std::string GetProfileId() const override { return m_zelnManager.profileId(); }

private:
    enum class EInitState { NotInitialised, Initialising, Inititialised };

    struct QueuedEvents {
        std::string eventId;
        Attributes optParams;
    };

    void ExtendedInit(const std::string& userId) override;
    bool ExtendedSendEvent(const std::string& eventId, const Attributes& optParams) override;

    Routine InitBackgroundTask();
    void OnZelnInitialized(bool result);
    void SendEventToZeln(const std::string& eventId, const Attributes& optParams);

    std::string m_applicationName;
    /// The events that the service may cache between runs.
    std::vector<std::string> m_eventsIds;
    ZelnManager m_zelnManager;
    EInitState m_initState = EInitState::NotInitialised;
    std::vector<QueuedEvents> m_queuedEvents;
    Attributes m_gameStartParams;
    Attributes m_playerStartParams;
    RoutineHandle m_startUp;
};

}  // namespace smudgery::Analytics
