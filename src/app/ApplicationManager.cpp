#include "app/ApplicationManager.h"

#include "app/FrameworkController.h"
#include "app/SaveNotice.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "foundation/Singletons.h"
#include "foundation/debug/Debug.h"
#include "platform/AppAnalyticsSdk.h"
#include "platform/NotificationCenter.h"
#include "profile/LiveOpsConfig.h"
#include "profile/ProfileManager.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {
namespace {

constexpr int kFrameRate = 30;
constexpr const char* kChannelId = "channel_id";
constexpr int kDefaultImportance = 3;

void OnSdkDependenciesChecked(AppAnalyticsSdk::DependencyStatus status) {
    if (status != AppAnalyticsSdk::DependencyStatus::Available) {
        return Log::Error("Could not resolve all of the analytics SDK's dependencies: {}", EnumName(status));
    }
    auto& sdk = Service<AppAnalyticsSdk>();
    sdk.crashCollection = true;
    sdk.analyticsCollection = true;
    sdk.debugLogging = Debug::isDebugBuild();
}

}  // namespace

ApplicationManager& ApplicationManager::Instance() { return PersistentInstance(m_instance, "Application Manager"); }

void ApplicationManager::Initialize() {
    Time::SetTargetFrameRate(kFrameRate);
    FrameworkController& framework = FrameworkController::Instance();
    framework.Init(CustomAnalyticsManager::Instance());
    Service<AppAnalyticsSdk>().CheckDependencies(OnSdkDependenciesChecked);
    Service<NotificationCenter>().RegisterChannel(
        {kChannelId, "Default Channel", "Generic notifications", kDefaultImportance});
    // A run that ended in the background has left its reminders.
    RemoveAllNotifications();
    SaveNotice::Open();
}

void ApplicationManager::OnPause(bool paused) {
    if (!paused) return RemoveAllNotifications();
    ProfileManager::Instance().SaveProfile();
    ScheduleNofitications();
}

void ApplicationManager::OnQuit() { ProfileManager::Instance().SaveProfile(); }

void ApplicationManager::ScheduleNofitications() const {
    PlayerProfile& profile = ProfileManager::Profile();
    const LiveOpsConfig& liveOps = LiveOpsConfig::Load();
    profile.HoldLiveOpsWait(liveOps);
    profile.HoldDoubleTrophyWait();
    ProfileManager::Instance().SaveProfile();  // A wait that was held starts from here, even if the game is killed.
    const int64_t now = Time::UnixSeconds();
    if (const auto* nextMode = liveOps.ModeAt(profile.m_nextGameModeIndex)) {
        ScheduleLocalNotification("NEW GAME MODE", nextMode->m_notificationText,
                                  static_cast<float>(profile.m_gameModeChangeTimestamp - now));
    }
    if (profile.m_doubleTrophyTimeStamp > now) {
        ScheduleLocalNotification("DOUBLE TROPHIES", "Play now to earn twice as many trophies!",
                                  static_cast<float>(profile.m_doubleTrophyTimeStamp - now));
    }
}

void ApplicationManager::ScheduleLocalNotification(const std::string& title, const std::string& text,
                                                   float seconds) const {
    const auto fireTime = static_cast<int64_t>(Time::Unix() + seconds);
    Service<NotificationCenter>().Send({title, text, fireTime, /*removeWhenTapped=*/true}, kChannelId);
}

void ApplicationManager::RemoveAllNotifications() const { Service<NotificationCenter>().CancelAll(); }

}  // namespace smudgery
