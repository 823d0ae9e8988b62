/*
 * Answers questions about the device by two routes: the base class uses the engine's own device
 * and quit calls, while the Android class calls static methods of one Java class. Those methods
 * are found by name at run time, so a name here must match the Java side exactly.
 */
#include "app/device/DeviceUtils.h"

#include "engine/core/Engine.h"
#include "platform/java/DesktopClasses.h"
#include "platform/java/Java.h"

namespace smudgery {
namespace {

std::string AskJava(const char* method) { return JavaClass(kDeviceUtilsClass).CallStatic<std::string>(method); }

}  // namespace

// The Android class doesn't override this, so its requests come here too.
bool DeviceUtils::RequestAdvertisingIdentifierAsync(const Device::AdvertisingReply& callback) const {
    return Device::Current().RequestAdvertisingIdentifier(callback);
}

void DeviceUtils::ExitGame() const { Engine::RequestQuit(); }

std::string DeviceUtils_Android::GetCurrentInternetTechnology() const {
    return AskJava("GetCurrentInternetTechnology");
}

std::string DeviceUtils_Android::GetDeviceCountryCode() const { return AskJava("GetDeviceCountryCode"); }

std::string DeviceUtils_Android::GetDeviceLanguage() const { return AskJava("GetDeviceLanguage"); }

std::string DeviceUtils_Android::GetMACAddress() const { return AskJava("GetMACAddress"); }

// Replaces the engine's quit request altogether; the base version isn't called as well.
void DeviceUtils_Android::ExitGame() const { JavaClass(kDeviceUtilsClass).CallStatic("ExitGame"); }

}  // namespace smudgery
