#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace smudgery {

/// Starts the run's services, saves the profile at pause and quit, and leaves reminders while the game is away.
class ApplicationManager : public Component {
public:
    static ApplicationManager& Instance();

    void Initialize();

    void ScheduleNofitications() const;
    void ScheduleLocalNotification(const std::string& title, const std::string& text, float seconds) const;
    void RemoveAllNotifications() const;

private:
    void OnPause(bool paused) override;
    void OnQuit() override;

    static inline Ref<ApplicationManager> m_instance;
};

}  // namespace smudgery
