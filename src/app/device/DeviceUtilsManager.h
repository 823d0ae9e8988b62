/*
 * Hands questions about the device to the one DeviceUtils object that it owns, so callers needn't
 * know which kind answers. Reachability goes round that object and is read straight from the
 * current device.
 */
#pragma once

#include <memory>

#include "app/device/DeviceUtils.h"
#include "foundation/Singletons.h"

namespace smudgery {

/// The game's one way to ask about the device.
class DeviceUtilsManager : public Component {
public:
    static DeviceUtilsManager& SharedInstance() { return SingletonHolder::AddMainComponent<DeviceUtilsManager>(); }

    std::string GetCurrentInternetTechnology() const { return m_deviceUtils->GetCurrentInternetTechnology(); }
    std::string GetDeviceCountryCode() const { return m_deviceUtils->GetDeviceCountryCode(); }
    std::string GetDeviceLanguage() const { return m_deviceUtils->GetDeviceLanguage(); }
    std::string GetMACAddress() const { return m_deviceUtils->GetMACAddress(); }
    void ExitGame() const { m_deviceUtils->ExitGame(); }
    bool RequestAdvertisingIdentifierAsync(const Device::AdvertisingReply& callback) const {
        return m_deviceUtils->RequestAdvertisingIdentifierAsync(callback);
    }

    // Static, so asking this doesn't need the shared instance.
    static NetworkReachability internetReachability() { return Device::Current().reachability; }
    // Whatever kind of connection there is counts, as long as it isn't NotReachable.
    static bool InternetReachable() { return internetReachability() != NetworkReachability::NotReachable; }

private:
    // Made together with the manager, so the calls above can use it without a null check. Another
    // DeviceUtils class put here would change all their answers at once.
    std::unique_ptr<DeviceUtils> m_deviceUtils = std::make_unique<DeviceUtils_Android>();
};

}  // namespace smudgery
