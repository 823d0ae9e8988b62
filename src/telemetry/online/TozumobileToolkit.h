#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "platform/java/Java.h"

namespace smudgery {

/// The bridge to our mobile toolkit on the Java side. Making it hands the toolkit the current activity.
class TozumobileToolkit {
public:
    enum class TozuservicesEnvironment : int8_t { PROD, UAT };

    static constexpr const char* TozumobileToolkit_VERSION = "1.0.2";

    static TozumobileToolkit& instance();

    TozumobileToolkit();
    virtual ~TozumobileToolkit() = default;
    /// Releases the Java class; every call after it throws.
    virtual void Dispose() { TozumobileToolkitClass.reset(); }

    std::string velmoraDeviceUniqueId() const;
    std::string velmoraUserAgent() const;
    std::string network_country() const;
    double network_time() const;

    std::string tozumobileAccessToken_get(TozuservicesEnvironment env) const;
    bool tozumobileAccessToken_save(TozuservicesEnvironment env, const std::string& token) const;
    void tozumobileAccessToken_delete(TozuservicesEnvironment env) const;

    /// Looks the country and the time up on a thread of its own, and waits up to half a minute for it.
    Routine network_countryAndTime_init();
    bool IsLookupDone() const { return *_network_countryAndTime_init_done; }

private:
    const JavaClass& Toolkit() const { return TozumobileToolkitClass.value(); }

    /// Shared with the latest lookup's thread, which may outlive both its routine and this object.
    std::shared_ptr<std::atomic<bool>> _network_countryAndTime_init_done = std::make_shared<std::atomic<bool>>();
    std::optional<JavaClass> TozumobileToolkitClass;
};

/// A developer's check of the bridge: runs the lookup, then reads the test environment's token and saves it back.
class TozumobileToolkitTest : public Component {
private:
    void OnFirstFrame() override { StartRoutine(Exercise()); }
    static Routine Exercise();
};

}  // namespace smudgery
