#pragma once

#include <memory>
#include <string>

#include "platform/NativeLibrary.h"

namespace smudgery::TozuServices {

/// The address of an object inside the library.
using NativeHandle = void*;

/// The library's flat entry points, by their names without the prefix. Each is looked up at its first call, and
/// throws NativeLibraryError there when it is missing.
class tozuservicesPINVOKE {
public:
    /// The run's, whose first use registers the callbacks. Proxies share it, since they may go after the run's
    /// services.
    static std::shared_ptr<tozuservicesPINVOKE> Shared();

    tozuservicesPINVOKE();

    template <class Result = void, class... Args>
    Result Call(const std::string& entry, Args... args) {
        return m_library.Call<Result>(kPrefix + entry, args...);
    }

    /// For an entry that answers a text.
    template <class... Args>
    std::string CallForText(const std::string& entry, Args... args) {
        return TakeText(Call<char*>(entry, args...));
    }

private:
    static constexpr const char* kPrefix = "Tozu_";

    /// Frees the copy that the string callback made.
    static std::string TakeText(char* text);

    NativeLibrary m_library;
};

}  // namespace smudgery::TozuServices
