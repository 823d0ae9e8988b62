#pragma once

#include <string>

#include "platform/Device.h"
#include "platform/NativeLibrary.h"
#include "telemetry/online/LibraryError.h"

namespace smudgery {

/// Scripts the stand-in for the online-services library. The script outlasts restarts, and ends with this object.
class ServicesStandIn {
public:
    ~ServicesStandIn() { m_library.Call("Tozu_StandIn_reset"); }

    void RefuseSessions(bool refuse) { m_library.Call("Tozu_StandIn_refuseSessions", refuse); }
    void HoldEvents(bool hold) { m_library.Call("Tozu_StandIn_holdEvents", hold); }
    void RaiseIn(const char* entry, TozuServices::ErrorKind kind, const char* message) {
        m_library.Call("Tozu_StandIn_raiseIn", entry, static_cast<int>(kind), message);
    }

    // Compared with an earlier count, or with zero after a run, this shows whether the proxies
    // have released their objects.
    int LiveObjects() { return m_library.Call<int>("Tozu_StandIn_liveObjects"); }
    std::string GameStartData() { return m_library.Call<const char*>("Tozu_StandIn_gameStartData"); }

private:
    NativeLibrary m_library{Device::Current().libraryFolder, "tozuservices"};
};

}  // namespace smudgery
