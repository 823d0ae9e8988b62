/*
 * Releases native objects on behalf of proxies, under a lock and at most once for each owned
 * object.
 */
#include "telemetry/online/Proxy.h"

#include "engine/core/Log.h"

namespace smudgery::TozuServices {

void ProxyRoot::Release(NativeHandle& handle, const char* className) {
    const std::lock_guard lock(m_mutex);
    const NativeHandle released = std::exchange(handle, nullptr);
    // Ownership is given up before the call, so base levels that still hold a handle only clear
    // it.
    if (released && std::exchange(swigCMemOwn, false)) m_entries->Call(std::string("delete_") + className, released);
}

void ProxyRoot::Finalise(NativeHandle& handle, const char* className) noexcept {
    try {
        Release(handle, className);
    } catch (const std::exception&) {
        Log::CurrentException(className);
    }
}

}  // namespace smudgery::TozuServices
