/*
 * Passes the application's life on to the analytics hub. The constructor adds a component that
 * hands late steps, pauses and quitting to the controller, and Init subscribes to the log so that
 * errors arrive as well. The hub is held weakly and locked anew for each use, so the handlers have
 * nothing to report to until Init has stored it, or after its owner has let it go.
 */
#include "app/FrameworkController.h"

#include "engine/core/Enum.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "foundation/Singletons.h"
#include "telemetry/AnalyticsManager.h"

namespace smudgery {
namespace {

constexpr float EXCEPTION_TIME_BETWEEN_REPORTS = 1;

class FrameworkBehaviour : public Component {
    /// After the other components, so that what they report in a frame is stored too.
    int StepOrder() const override { return 2000; }
    void OnLateFrame() override { FrameworkController::Instance().OnLateFrame(); }
    void OnPause(bool paused) override { FrameworkController::Instance().OnApplicationPause(paused); }
    void OnQuit() override { FrameworkController::Instance().OnApplicationQuit(); }
};

}  // namespace

FrameworkController& FrameworkController::Instance() { return Service<FrameworkController>(); }

FrameworkController::FrameworkController() { SingletonHolder::AddMainComponent<FrameworkBehaviour>(); }

void FrameworkController::Init(Analytics::Manager& analyticsManager) {
    if (m_initCompleted) return;
    analyticsManager.InitAndRunTrackers();
    analyticsManager.Report_AppStartedOrMaximized();
    // The controller is looked up for each message, so one that is logged while there is no
    // controller is dropped.
    Log::Subscribe([](LogType type, const std::string& text) {
        if (auto* controller = FindService<FrameworkController>()) controller->OnHandleException(text, type);
    });
    m_anayticsManager = analyticsManager.shared_from_this();
    m_initCompleted = true;
}

void FrameworkController::OnGameSave() {
    if (const auto hub = m_anayticsManager.lock()) hub->Persistence_Save(true);
}

void FrameworkController::OnApplicationPause(bool paused) {
    const auto hub = m_anayticsManager.lock();
    if (!hub) return;
    if (!paused) return hub->Report_AppStartedOrMaximized();
    // Reported before the store, so that an event which this leaves undelivered is stored too.
    hub->Report_AppMinimized();
    StoreBeforeLeaving();
}

void FrameworkController::OnApplicationQuit() {
    if (const auto hub = m_anayticsManager.lock()) hub->Report_AppQuit();
    StoreBeforeLeaving();
}

/// The profile is written only when it has changed, so its saves alone would lose the run's last undelivered events.
void FrameworkController::StoreBeforeLeaving() {
    // A failed write ends here as a warning, so it doesn't stop the pause or the quit.
    try {
        OnGameSave();
    } catch (const std::exception& error) {
        WarnOfFailedWrite(error, kSavedWithTheProfile);
    }
}

void FrameworkController::OnLateFrame() {
    if (const auto hub = m_anayticsManager.lock()) hub->Persistence_Save(false);
    m_realtimeSinceStartup = Time::Real();
}

// The time is the copy from the last late step, so of several errors between two late steps only
// the first can pass. After a report at 5.2, an error at 6.1 is dropped, as 0.9 is below 1, and
// one at 6.3 goes out.
void FrameworkController::OnHandleException(const std::string& text, LogType type) {
    const auto hub = m_anayticsManager.lock();
    if (!hub || (type != LogType::Error && type != LogType::Exception)) return;
    if (m_realtimeSinceStartup - m_exceptionLatestTimestamp < EXCEPTION_TIME_BETWEEN_REPORTS) return;
    // Set before the report, so that an error logged by the report itself is dropped instead of
    // being reported in turn.
    m_exceptionLatestTimestamp = m_realtimeSinceStartup;
    hub->Report_GameCrash(false, std::string(EnumName(type)), text);
}

}  // namespace smudgery
