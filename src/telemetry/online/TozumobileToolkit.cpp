#include "telemetry/online/TozumobileToolkit.h"

#include <cstdio>

#include "engine/assets/Schema.h"
#include "engine/core/Service.h"
#include "platform/java/DesktopClasses.h"

namespace smudgery {
namespace {

constexpr int kMostSecondsForLookup = 30;

/// Owns all that it touches, and uses nothing of the engine, not even its log: the run may be over before it is.
void LookUpCountryAndTime(std::shared_ptr<JavaVm> vm, std::shared_ptr<std::atomic<bool>> done) {
    try {
        const JavaVm::Attachment attachment(vm);
        const auto thread = JavaClass(kToolkitClass, vm).CallStatic<JavaObject>("network_countryAndTime_init");
        JavaClass(kThreadClass, vm).Call(thread, "join");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The lookup of country and time failed: %s\n", error.what());
    }
    *done = true;
}

}  // namespace

static const Registration<TozumobileToolkitTest> registration;

TozumobileToolkit& TozumobileToolkit::instance() { return Service<TozumobileToolkit>(); }

TozumobileToolkit::TozumobileToolkit() : TozumobileToolkitClass(kToolkitClass) {
    Toolkit().SetStatic("_ctx", CurrentActivity());
}

std::string TozumobileToolkit::velmoraDeviceUniqueId() const {
    return Toolkit().CallStatic<std::string>("velmoraDeviceUniqueId");
}

std::string TozumobileToolkit::velmoraUserAgent() const {
    return Toolkit().CallStatic<std::string>("velmoraUserAgent");
}

std::string TozumobileToolkit::network_country() const { return Toolkit().CallStatic<std::string>("network_country"); }

double TozumobileToolkit::network_time() const { return Toolkit().CallStatic<double>("network_time"); }

std::string TozumobileToolkit::tozumobileAccessToken_get(TozuservicesEnvironment env) const {
    return Toolkit().CallStatic<std::string>("tozumobileAccessToken_get", static_cast<int8_t>(env));
}

bool TozumobileToolkit::tozumobileAccessToken_save(TozuservicesEnvironment env, const std::string& token) const {
    return Toolkit().CallStatic<bool>("tozumobileAccessToken_save", static_cast<int8_t>(env), token);
}

void TozumobileToolkit::tozumobileAccessToken_delete(TozuservicesEnvironment env) const {
    Toolkit().CallStatic("tozumobileAccessToken_delete", static_cast<int8_t>(env));
}

Routine TozumobileToolkit::network_countryAndTime_init() {
    const auto done = std::make_shared<std::atomic<bool>>(false);
    _network_countryAndTime_init_done = done;
    std::thread(LookUpCountryAndTime, JavaVm::Current(), done).detach();
    for (int waited = 0; waited < kMostSecondsForLookup && !*done; ++waited) co_await Seconds{1};
}

Routine TozumobileToolkitTest::Exercise() {
    constexpr auto kEnvironment = TozumobileToolkit::TozuservicesEnvironment::UAT;
    TozumobileToolkit& toolkit = TozumobileToolkit::instance();
    co_await toolkit.network_countryAndTime_init();
    toolkit.tozumobileAccessToken_save(kEnvironment, toolkit.tozumobileAccessToken_get(kEnvironment));
}

}  // namespace smudgery
