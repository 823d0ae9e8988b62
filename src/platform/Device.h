#pragma once

#include <functional>
#include <string>

#include "engine/math/Random.h"

namespace smudgery {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// What the game knows of the machine it runs on. The fields start from the desktop's settings; whoever composes the
/// run may change them, as `--offline` does.
class Device {
public:
    using AdvertisingReply = std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;

    static Device& Current();
    static std::string ApplicationVersion();

    Device();

    /// The wall clock in the local zone and language, as strftime writes it.
    std::string LocalTime(const char* format) const;
    /// A random identifier in the 36-character form. It doesn't draw from the generator that matches use.
    std::string NewGuid();
    /// A random identifier that stays the same for as long as the data folder does.
    std::string InstallId();
    /// Answers at once, with an identifier that says nothing about the machine. False when there is none to ask for.
    bool RequestAdvertisingIdentifier(const AdvertisingReply& reply) const;

    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
    /// "en-GB".
    std::string language = "en-US";
    std::string country = "US";
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string model;
    std::string operatingSystem;
    std::string advertisingId;
    /// In [0, 1], or -1 when unknown.
    float batteryLevel = -1;
    /// Where libraries that are opened by name lie: beside the program.
    std::string libraryFolder;

private:
    void ReadLocale();

    RandomStream m_random;
    std::string m_installId;
};

}  // namespace smudgery
