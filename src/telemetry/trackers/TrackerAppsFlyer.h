#pragma once

#include "platform/AttributionSdk.h"
#include "telemetry/trackers/Tracker.h"

namespace smudgery {

/// A thin wrapper of the install-attribution SDK. Each operation tells whether it could do its work.
class AppsFlyerManager {
public:
    bool Init(const std::string& applicationKey, const std::string& applicationID, const std::string& userID);
    bool LogAppEvent(const std::string& eventName, const AttributionSdk::Parameters& eventParams) const;
    bool LogInAppPurchase(const std::string& currencyCode, float revenue, bool firstPurchase) const;

private:
    bool initDone = false;
};

namespace Analytics {

/// Reports the app's launch to the install-attribution service. Offline at start-up, it gives up for the run.
class TrackerAppsFlyer : public Tracker {
public:
    TrackerAppsFlyer(std::string applicationKey, std::string applicationId)
        : m_applicationKey(std::move(applicationKey)), m_applicationId(std::move(applicationId)) {}

private:
    void ExtendedInit(const std::string& userId) override;
    bool ExtendedSendEvent(const std::string& eventId, const Attributes& optParams) override;

    std::string m_applicationKey;
    std::string m_applicationId;
    AppsFlyerManager m_appsFlyerManager;
    bool m_isEnabled = true;
};

}  // namespace Analytics
}  // namespace smudgery
