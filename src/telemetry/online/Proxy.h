#pragma once

// How an object of the online-services library is held: written once, for all of its classes.

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "telemetry/online/EntryPoints.h"
#include "telemetry/online/LibraryError.h"

namespace smudgery::TozuServices {

/// A class's name as a template argument.
template <size_t Size>
struct ClassName {
    constexpr ClassName(const char (&name)[Size]) { std::copy_n(name, Size, text); }

    char text[Size];
};

/// Asks for a new native object; `overload` ends the name of the constructor's entry.
struct Construct {
    const char* overload = "";
};

/// What all levels of a proxy share: whether it owns the native object.
class ProxyRoot {
public:
    ProxyRoot(const ProxyRoot&) = delete;
    ProxyRoot& operator=(const ProxyRoot&) = delete;
    virtual ~ProxyRoot() = default;

    /// Deletes the native object if the proxy owns it, and lets go of it. A second call does nothing.
    virtual void Dispose() {}

protected:
    ProxyRoot(NativeHandle, bool owns) : swigCMemOwn(owns) {}

    /// Clears one level's handle. The first level to come here, the most derived, deletes an owned object.
    void Release(NativeHandle& handle, const char* className);
    /// The same for destructors: a failure is logged.
    void Finalise(NativeHandle& handle, const char* className) noexcept;

private:
    std::shared_ptr<tozuservicesPINVOKE> m_entries = tozuservicesPINVOKE::Shared();
    std::mutex m_mutex;
    bool swigCMemOwn;
};

/// One level of a proxy class: it keeps the handle that the entries of the library's class `Name` take.
template <ClassName Name, class Base = ProxyRoot>
class Proxy : public Base {
public:
    Proxy(NativeHandle handle, bool owns) : Base(Upcast(handle), owns), swigCPtr(handle) {}
    ~Proxy() override { this->Finalise(swigCPtr, Name.text); }

    void Dispose() override {
        this->Release(swigCPtr, Name.text);
        Base::Dispose();
    }

    /// Null for a null or disposed proxy.
    static NativeHandle getCPtr(const Proxy* proxy) { return proxy ? proxy->swigCPtr : nullptr; }

protected:
    /// Makes an owned object with the constructor entry "new_" + Name + the overload.
    template <class... Args>
    explicit Proxy(Construct construct, Args... args)
        : Proxy(tozuservicesPINVOKE::Shared()->Call<NativeHandle>("new_" + Entry(construct.overload), args...), true) {}

    /// Calls the entry Name + "_" + `method` on this object.
    template <class Result = void, class... Args>
    Result Invoke(const std::string& method, Args... args) const {
        return tozuservicesPINVOKE::Shared()->Call<Result>(Entry('_' + method), swigCPtr, args...);
    }

    std::string InvokeForText(const std::string& method) const {
        return tozuservicesPINVOKE::Shared()->CallForText(Entry('_' + method), swigCPtr);
    }

private:
    static std::string Entry(const std::string& suffix) { return Name.text + suffix; }

    static NativeHandle Upcast(NativeHandle handle) {
        if constexpr (std::is_same_v<Base, ProxyRoot>) return handle;
        return tozuservicesPINVOKE::Shared()->Call<NativeHandle>(Entry("_SWIGUpcast"), handle);
    }

    NativeHandle swigCPtr;
};

/// The handle that an entry takes for a parameter of class T.
template <class T>
NativeHandle HandleOf(const T& proxy) {
    return T::getCPtr(&proxy);
}

// Proxies for a handle that an entry answered; null for a null handle.

template <class T>
std::unique_ptr<T> Owning(NativeHandle handle) {
    return handle ? std::make_unique<T>(handle, true) : nullptr;
}

template <class T>
std::unique_ptr<T> Borrowing(NativeHandle handle) {
    return handle ? std::make_unique<T>(handle, false) : nullptr;
}

/// Throws the error that the call left pending. The result exists by then, so what it owns is freed.
template <class T>
T Checked(T result) {
    PendingError::ThrowIfAny();
    return result;
}

}  // namespace smudgery::TozuServices
