#pragma once

#include <string>

#include "platform/Device.h"

namespace smudgery {

/// What analytics asks about the device, with fixed answers.
class DeviceUtils {
public:
    virtual ~DeviceUtils() = default;

    virtual std::string GetCurrentInternetTechnology() const { return "4G"; }
    virtual std::string GetDeviceCountryCode() const { return "GB"; }
    virtual std::string GetDeviceLanguage() const { return "en-GB"; }
    /// False when the request could not be made.
    virtual bool RequestAdvertisingIdentifierAsync(const Device::AdvertisingReply& callback) const;
    virtual std::string GetMACAddress() const { return "0200000000"; }
    virtual void ExitGame() const;
};

/// Asks the platform's Java class instead. Its errors reach the caller.
class DeviceUtils_Android : public DeviceUtils {
public:
    std::string GetCurrentInternetTechnology() const override;
    std::string GetDeviceCountryCode() const override;
    std::string GetDeviceLanguage() const override;
    std::string GetMACAddress() const override;
    void ExitGame() const override;
};

}  // namespace smudgery
