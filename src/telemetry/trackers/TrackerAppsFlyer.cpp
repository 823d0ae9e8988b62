/*
 * Turns the game's events and purchases into calls of the install-attribution SDK. The tracker
 * passes its events to its AppsFlyerManager, whose initDone lets nothing through until Init has
 * succeeded. A failed start clears m_isEnabled, and nothing here sets it again, so later events
 * return false.
 */
#include "telemetry/trackers/TrackerAppsFlyer.h"

#include <fmt/core.h>

#include "app/device/DeviceUtilsManager.h"
#include "foundation/text/Parse.h"

namespace smudgery {
namespace {

AttributionSdk::Parameters TranslateParams(const Analytics::Attributes& attributes) {
    AttributionSdk::Parameters parameters;
    for (const auto& [name, value] : attributes) {
        // The SDK takes its values as text: the integer 3 goes out as "3".
        parameters.emplace_back(name, std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
    }
    return parameters;
}

}  // namespace

bool AppsFlyerManager::Init(const std::string& applicationKey, const std::string& applicationID,
                            const std::string& userID) {
    // A repeated call returns true without starting the SDK twice; an offline call returns false
    // and leaves initDone unset.
    if (initDone || !DeviceUtilsManager::InternetReachable()) return initDone;
    auto& sdk = Service<AttributionSdk>();
    sdk.customerUserId = userID;
    sdk.Init(applicationKey, applicationID);
    sdk.Start();
    initDone = true;
    return true;
}

bool AppsFlyerManager::LogAppEvent(const std::string& eventName, const AttributionSdk::Parameters& eventParams) const {
    if (!initDone || !DeviceUtilsManager::InternetReachable()) return false;
    Service<AttributionSdk>().SendEvent(eventName, eventParams);
    return true;
}

bool AppsFlyerManager::LogInAppPurchase(const std::string& currencyCode, float revenue, bool firstPurchase) const {
    // Unlike LogAppEvent, this doesn't ask for a network, so a purchase made offline still reaches
    // the SDK.
    if (!initDone) return false;
    auto& sdk = Service<AttributionSdk>();
    sdk.currencyCode = currencyCode;
    sdk.SendEvent(firstPurchase ? "af_first_purchase" : "af_purchase",
                  {{"af_revenue", FloatText(revenue)}, {"af_currency", currencyCode}});
    return true;
}

void Analytics::TrackerAppsFlyer::ExtendedInit(const std::string& userId) {
    // The && skips Init once the tracker is disabled.
    m_isEnabled = m_isEnabled && m_appsFlyerManager.Init(m_applicationKey, m_applicationId, userId);
    if (m_isEnabled) SendEvent("af_app_launch", {});
}

bool Analytics::TrackerAppsFlyer::ExtendedSendEvent(const std::string& eventId, const Attributes& optParams) {
    return m_isEnabled && m_appsFlyerManager.LogAppEvent(eventId, TranslateParams(optParams));
}

}  // namespace smudgery
