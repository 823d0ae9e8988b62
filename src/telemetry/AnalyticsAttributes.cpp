// The attributes that the analytics hub knows by itself: its counters, and what the device tells.

#include "app/device/DeviceUtilsManager.h"
#include "platform/Preferences.h"
#include "telemetry/AnalyticsManager.h"

namespace smudgery::Analytics {
namespace {

// Keys of stored preferences: under a changed install date key, existing installs would be given a
// new date.
constexpr const char* PERSISTENCE_ADVERTISING_ID = "AdvertisingId";
constexpr const char* kInstallDateKey = "Zeln_installDate";

/// Without its region: "pt-BR" gives "pt".
std::string Language() {
    const std::string tag = DeviceUtilsManager::SharedInstance().GetDeviceLanguage();
    // A tag without a hyphen is kept whole, because find then returns npos and substr runs to the
    // end: "fr" stays "fr".
    return tag.empty() ? "ERROR" : tag.substr(0, tag.find('-'));
}

std::string ConnectionType() {
    switch (DeviceUtilsManager::internetReachability()) {
        case NetworkReachability::ViaCarrierDataNetwork:
            // On a carrier network the device names the technology in use, so this value isn't one
            // of a fixed set, unlike the two below.
            return DeviceUtilsManager::SharedInstance().GetCurrentInternetTechnology();
        case NetworkReachability::ViaLocalAreaNetwork: return "WiFi";
        default: return "Offline";
    }
}

}  // namespace

// Copies the text, so the view need not outlive the call. As in the other Att_Add helpers, a name
// already in the set has its value replaced.
void Manager::Att_AddString(Attributes& set, const char* name, std::string_view value) {
    set[name] = std::string(value);
}

void Manager::Att_AddInt(Attributes& set, const char* name, int value) { set[name] = value; }

void Manager::Att_AddFloat(Attributes& set, const char* name, float value) { set[name] = value; }

void Manager::Att_AddPlayerProgress(Attributes& set) const {
    Att_AddInt(set, "playerProgress", Game_GetPlayerProgress());
}

void Manager::Att_AddSessionCount(Attributes& set) const {
    Att_AddInt(set, "sessionCount", Persistence_SessionCount());
}

// Reads the live counter, which is -1 while no session runs; add it before Session_Stop.
void Manager::Att_AddSessionPlaytime(Attributes& set) const { Att_AddInt(set, "sessionPlaytime", Session_Playtime); }

void Manager::Att_AddTimePlayed(Attributes& set) const { Att_AddInt(set, "timePlayed", Gameplay_Playtime); }

// Comes from the preferences, not from a live counter. Gameplay_Stop is what adds a round's
// seconds, so a round still running is not yet in it.
void Manager::Att_AddTotalPlaytime(Attributes& set) const {
    Att_AddInt(set, "totalPlaytime", Persistence_TotalPlaytime());
}

void Manager::Att_AddBatteryLevel(Attributes& set) {
    Att_AddFloat(set, "batteryLevel", Device::Current().batteryLevel);
}

void Manager::Att_AddHardware(Attributes& set) { Att_AddString(set, "hardware", Device::Current().model); }

void Manager::Att_AddOsVersion(Attributes& set) { Att_AddString(set, "osVersion", Device::Current().operatingSystem); }

std::string Manager::InstallDate() {
    // Only the first call writes a date. It is saved at once, so that it doesn't depend on a later
    // save, and every call returns the stored text.
    if (Persistence_GetString(kInstallDateKey).empty()) {
        Persistence_SetString(kInstallDateKey, Device::Current().LocalTime("%H:%M %d %B, %Y"));
        Preferences::Store().Save();
    }
    return Persistence_GetString(kInstallDateKey);
}

// A snapshot taken while Init builds the telemetry tracker: localTime, language and connectionType
// are those of that moment. Building it can also write preferences, through the install date and
// the tracking id, which is why it isn't const.
Attributes Manager::Att_GetGameStartAttributes() {
    Attributes set;
    Att_AddString(set, "subVersion", m_settings.SubVersion);
    Att_AddOsVersion(set);
    Att_AddHardware(set);
    Att_AddBoolAsInt(set, "pushNotif", false);
    Att_AddString(set, "typeNotif", "");
    Att_AddString(set, "providerAuth", "SilentLogin");
    Att_AddString(set, "playerID", "NotDefined");
    Att_AddString(set, "installDate", InstallDate());
    Att_AddString(set, "acq_marketing_id", "");
    Att_AddString(set, "localTime", Device::Current().LocalTime("%Y-%m-%d %H:%M:%S"));
    Att_AddString(set, "language", Language());
    Att_AddString(set, "country", DeviceUtilsManager::SharedInstance().GetDeviceCountryCode());
    Att_AddString(set, "connectionType", ConnectionType());
    Att_AddString(set, "trackingID", Persistence_TrackingId());
    return set;
}

void Manager::Att_RequestAdvertisingId(std::function<void(bool success, const std::string& id)> callback) {
    if (!callback) return;
    const std::string cached = Persistence_GetString(PERSISTENCE_ADVERTISING_ID);
    // With a stored id the callback runs before this method returns, so callers must be ready for
    // it at once as well as later.
    if (!cached.empty()) return callback(true, cached);
    DeviceUtilsManager::SharedInstance().RequestAdvertisingIdentifierAsync(
        [this, callback](const std::string& id, bool /*trackingEnabled*/, const std::string& /*error*/) {
            // Success is judged by the id alone. An empty one isn't stored, so the next request
            // asks the device again.
            if (!id.empty()) Persistence_SetString(PERSISTENCE_ADVERTISING_ID, id);
            callback(!id.empty(), id);
        });
}

}  // namespace smudgery::Analytics
