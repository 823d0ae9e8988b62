#include "platform/java/DesktopClasses.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "platform/Device.h"
#include "platform/NativeLibrary.h"
#include "platform/java/Java.h"

namespace smudgery {
namespace {

using Args = const JavaArguments&;

/// What phones give in place of their hardware address.
constexpr const char* kHiddenMacAddress = "02:00:00:00:00:00";

void DefineDeviceUtils(JavaVm& vm) {
    vm.Define(kDeviceUtilsClass, "GetCurrentInternetTechnology", [](Args) { return std::string("Unknown"); });
    vm.Define(kDeviceUtilsClass, "GetDeviceCountryCode", [](Args) { return Device::Current().country; });
    vm.Define(kDeviceUtilsClass, "GetDeviceLanguage", [](Args) { return Device::Current().language; });
    vm.Define(kDeviceUtilsClass, "GetMACAddress", [](Args) { return std::string(kHiddenMacAddress); });
    vm.Define(kDeviceUtilsClass, "ExitGame", [](Args) {
        Engine::RequestQuit();
        return JavaValue{};
    });
}

/// The activity is how the online-services library learns where its files go and which install it serves.
void DefineServicesBridge(JavaVm& vm) {
    vm.Define(kServicesBridgeClass, "injectActivityJava", [](Args) {
        Device& device = Device::Current();
        return NativeLibrary(device.libraryFolder, "tozuservices")
            .Call<int>("Tozu_injectActivity", DataFolder().c_str(), device.InstallId().c_str());
    });
}

void DefineToolkit(JavaVm& vm) {
    vm.DefineField(kToolkitClass, "_ctx", {});
    vm.Define(kToolkitClass, "velmoraDeviceUniqueId", [](Args) { return Device::Current().InstallId(); });
    vm.Define(kToolkitClass, "velmoraUserAgent", [](Args) {
        return "Smudgery/" + Device::ApplicationVersion() + " (" + Device::Current().operatingSystem + ')';
    });
    vm.Define(kToolkitClass, "network_time", [](Args) { return Time::Unix(); });
    vm.Define(kToolkitClass, "network_country", [](Args) { return Device::Current().country; });
    // Nothing is asked of the network, so the lookup's thread is over at once.
    vm.Define(kToolkitClass, "network_countryAndTime_init", [](Args) { return JavaObject{kThreadClass}; });
    vm.Define(kThreadClass, "join", [](Args) { return JavaValue{}; });
}

/// Tokens stay in memory only.
void DefineTokenStore(JavaVm& vm) {
    const auto tokens = std::make_shared<std::map<int8_t, std::string>>();
    vm.Define(kToolkitClass, "tozumobileAccessToken_get",
              [tokens](Args args) { return (*tokens)[std::get<int8_t>(args.at(0))]; });
    vm.Define(kToolkitClass, "tozumobileAccessToken_save", [tokens](Args args) {
        (*tokens)[std::get<int8_t>(args.at(0))] = std::get<std::string>(args.at(1));
        return true;
    });
    vm.Define(kToolkitClass, "tozumobileAccessToken_delete", [tokens](Args args) {
        tokens->erase(std::get<int8_t>(args.at(0)));
        return JavaValue{};
    });
}

}  // namespace

void DefineDesktopClasses(JavaVm& vm) {
    vm.DefineField(kPlayerClass, "currentActivity", JavaObject{"android/app/Activity"});
    DefineDeviceUtils(vm);
    DefineServicesBridge(vm);
    DefineToolkit(vm);
    DefineTokenStore(vm);
}

}  // namespace smudgery
