#pragma once

#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace smudgery {

namespace Analytics {
class Manager;
}

/// Binds the analytics hub to the application's life: start, pause, quit, frames, saves and errors. It does nothing
/// before Init, or once the hub is gone.
class FrameworkController {
public:
    /// What is stored at each save besides the profile, as a failed write names it.
    static constexpr const char* kSavedWithTheProfile = "undelivered events";

    static FrameworkController& Instance();

    FrameworkController();

    /// Only the first call counts. The hub must be owned by a shared_ptr.
    void Init(Analytics::Manager& analyticsManager);

    /// Stores the undelivered events of telemetry. Throws what the store throws.
    void OnGameSave();
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    void OnLateFrame();
    /// Reports errors and exceptions, at most one a second.
    void OnHandleException(const std::string& text, LogType type);

private:
    void StoreBeforeLeaving();

    bool m_initCompleted = false;
    std::weak_ptr<Analytics::Manager> m_anayticsManager;
    /// As of the last late step.
    float m_realtimeSinceStartup = 0;
    float m_exceptionLatestTimestamp = 0;
};

}  // namespace smudgery
