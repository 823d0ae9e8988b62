/*
 * Connects the program to the tozuservices library. Constructing the entry-point object registers
 * callbacks through which the library reports errors, which go to PendingError, and gets its
 * strings copied; TakeText later frees such copies.
 */
#include "telemetry/online/EntryPoints.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/Service.h"
#include "foundation/text/StringUtils.h"
#include "platform/Device.h"
#include "telemetry/online/LibraryError.h"

namespace smudgery::TozuServices {
namespace {

struct RunsEntryPoints {
    std::shared_ptr<tozuservicesPINVOKE> shared = std::make_shared<tozuservicesPINVOKE>();
};

// The callback receives only a message, so each kind needs a function of its own, made from the
// template argument.
template <ErrorKind Kind>
void SetPending(const char* message) {
    PendingError::Report(Kind, message, nullptr);
}

template <ErrorKind Kind>
void SetPendingArgument(const char* message, const char* parameterName) {
    PendingError::Report(Kind, message, parameterName);
}

// The copy comes from strdup, so it has to be released with std::free, as TakeText does. Null
// stays null.
char* CreateString(const char* text) { return text ? strdup(text) : nullptr; }

char* CreateWString(const char16_t* text) { return text ? strdup(StringUtils::GetString(text).c_str()) : nullptr; }

}  // namespace

std::shared_ptr<tozuservicesPINVOKE> tozuservicesPINVOKE::Shared() { return Service<RunsEntryPoints>().shared; }

tozuservicesPINVOKE::tozuservicesPINVOKE() : m_library(Device::Current().libraryFolder, "tozuservices") {
    using enum ErrorKind;
    // The callbacks are matched by position and share one signature, so swapping two would compile
    // and report errors under the wrong kind.
    Call("SWIGRegisterExceptionCallbacks_tozuservices", &SetPending<Application>, &SetPending<Arithmetic>,
         &SetPending<DivideByZero>, &SetPending<IndexOutOfRange>, &SetPending<InvalidCast>,
         &SetPending<InvalidOperation>, &SetPending<IO>, &SetPending<NullReference>, &SetPending<OutOfMemory>,
         &SetPending<Overflow>, &SetPending<System>);
    Call("SWIGRegisterExceptionArgumentCallbacks_tozuservices", &SetPendingArgument<Argument>,
         &SetPendingArgument<ArgumentNull>, &SetPendingArgument<ArgumentOutOfRange>);
    Call("SWIGRegisterStringCallback_tozuservices", &CreateString);
    Call("SWIGRegisterWStringCallback_tozuservices", &CreateWString);
}

std::string tozuservicesPINVOKE::TakeText(char* text) {
    // Taking ownership first frees the text even if building the string throws.
    const std::unique_ptr<char, decltype(&std::free)> owner(text, &std::free);
    return text ? text : "";
}

}  // namespace smudgery::TozuServices
