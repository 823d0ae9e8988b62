#include "Host.h"

namespace tozu {

void Host::Report(const Error& error) const {
    const auto kind = static_cast<size_t>(error.kind);
    if (kind < errorCallbacks.size()) {
        if (errorCallbacks[kind]) errorCallbacks[kind](error.message.c_str());
    } else if (const ArgumentErrorCallback callback = argumentErrorCallbacks.at(kind - errorCallbacks.size())) {
        callback(error.message.c_str(), error.parameterName.c_str());
    }
}

Host& TheHost() {
    static Host host;
    return host;
}

}  // namespace tozu
