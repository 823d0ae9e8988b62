// The library's C interface. Every entry's name starts with "Tozu_", and no exception leaves one.

#include <source_location>
#include <utility>

#include "Objects.h"

namespace tozu {
namespace {

using Handle = void*;

enum ConfigureResult { kConfigured, kApplicationIdNotValid, kApplicationBuildIdNotValid, kEnvironmentNotValid };
constexpr int kPushed = 0;
constexpr int kCustomEvent = 16;

/// Runs the body of an entry. When it fails, the host's callback gets the error and the caller gets zero.
template <class Body>
auto Entry(const Body& body, std::source_location entry = std::source_location::current()) -> decltype(body()) {
    Host& host = TheHost();
    try {
        Script& script = host.script;
        const std::string_view signature = entry.function_name();
        if (!script.failingEntry.empty() && signature.find("Tozu_" + script.failingEntry + '(') != signature.npos) {
            script.failingEntry.clear();
            host.Report(script.error);
        }
        return body();
    } catch (const Error& error) {
        host.Report(error);
    } catch (const std::exception& error) {
        host.Report({Error::kSystem, error.what()});
    }
    return decltype(body())();
}

template <class T>
T& At(Handle handle) {
    if (!handle) throw Error{Error::kNullArgument, "the object is null or disposed", "handle"};
    return *static_cast<T*>(handle);
}

const std::string& TextAt(Handle string) { return At<String>(string).text; }

/// A new T, set up by `fill`, that the caller owns.
template <class T, class Fill = void (*)(T&)>
Handle Create(
    const Fill& fill = [](T&) {}, std::source_location entry = std::source_location::current()) {
    const auto body = [&]() -> Handle {
        auto object = std::make_unique<T>();
        fill(*object);
        return object.release();
    };
    return Entry(body, entry);
}

}  // namespace

// Exported names can only be pasted together by the preprocessor.
#define TOZU_ROOT_CLASS(Class) \
    void Tozu_delete_##Class(Handle handle) { std::default_delete<Class>()(static_cast<Class*>(handle)); }
#define TOZU_CLASS(Class, Base) \
    TOZU_ROOT_CLASS(Class)      \
    Handle Tozu_##Class##_SWIGUpcast(Handle handle) { return static_cast<Base*>(static_cast<Class*>(handle)); }

#pragma GCC visibility push(default)
extern "C" {

TOZU_ROOT_CLASS(RootObject)
TOZU_ROOT_CLASS(RefCountedObject)
TOZU_ROOT_CLASS(std_vector_EventTypeInfo)
TOZU_CLASS(ApplicationId, Guid)
TOZU_CLASS(AsyncResultBase, RootObject)
TOZU_CLASS(AsyncResultBatch_Facade_Empty, AsyncResult_Map_Facade_AsyncResult_Empty)
TOZU_CLASS(AsyncResult_Empty, AsyncResultBase)
TOZU_CLASS(AsyncResult_Map_Facade_AsyncResult_Empty, AsyncResultBase)
TOZU_CLASS(AsyncResult_String, AsyncResultBase)
TOZU_CLASS(AuthenticationClient, RootObject)
TOZU_CLASS(EventClient, RootObject)
TOZU_CLASS(EventInfoBase, RefCountedObject)
TOZU_CLASS(EventInfoCustom, EventInfoBase)
TOZU_CLASS(EventTypeInfo, RootObject)
TOZU_CLASS(EventsParams, RootObject)
TOZU_CLASS(Facade, RootObject)
TOZU_CLASS(GameConfig, RootObject)
TOZU_CLASS(GameConfigEvent, RootObject)
TOZU_CLASS(Guid, RootObject)
TOZU_CLASS(PlayerCredentials, PlayerCredentialsBase)
TOZU_CLASS(PlayerCredentialsBase, RefCountedObject)
TOZU_CLASS(PlayerCredentialsSilent, PlayerCredentials)
TOZU_CLASS(ProfileId, Guid)
TOZU_CLASS(SessionInfo, RefCountedObject)
TOZU_CLASS(String, RootObject)
TOZU_CLASS(Vector_EventTypeInfo, std_vector_EventTypeInfo)

// Setting up.

void Tozu_SWIGRegisterExceptionCallbacks_tozuservices(ErrorCallback application, ErrorCallback arithmetic,
                                                      ErrorCallback divideByZero, ErrorCallback indexOutOfRange,
                                                      ErrorCallback invalidCast, ErrorCallback invalidOperation,
                                                      ErrorCallback io, ErrorCallback nullReference,
                                                      ErrorCallback outOfMemory, ErrorCallback overflow,
                                                      ErrorCallback system) {
    TheHost().errorCallbacks = {application, arithmetic,       divideByZero, indexOutOfRange,
                                invalidCast, invalidOperation, io,           nullReference,
                                outOfMemory, overflow,         system};
}

void Tozu_SWIGRegisterExceptionArgumentCallbacks_tozuservices(ArgumentErrorCallback invalid, ArgumentErrorCallback null,
                                                              ArgumentErrorCallback outOfRange) {
    TheHost().argumentErrorCallbacks = {invalid, null, outOfRange};
}

void Tozu_SWIGRegisterStringCallback_tozuservices(StringCallback callback) { TheHost().createString = callback; }

void Tozu_SWIGRegisterWStringCallback_tozuservices(WideStringCallback callback) {
    TheHost().createWideString = callback;
}

void Tozu_initializeSdk__SWIG_2() {
    Entry([] {
        TheHost().settings.reset();
        TheHost().dataFolder.clear();
    });
}

/// Called from the Java side.
int Tozu_injectActivity(const char* dataFolder, const char* installId) {
    return Entry([&] {
        TheHost().dataFolder = dataFolder;
        TheHost().installId = installId;
        return 1;
    });
}

int Tozu_configureSdk__SWIG_1(Handle gameConfig) {
    return Entry([&] {
        const auto& config = At<GameConfig>(gameConfig);
        if (!config.applicationId.IsValid()) return kApplicationIdNotValid;
        if (config.buildId.empty()) return kApplicationBuildIdNotValid;
        if (TheHost().dataFolder.empty()) return kEnvironmentNotValid;
        TheHost().settings = config.settings;
        return kConfigured;
    });
}

Handle Tozu_PlatformHelper_changeState(int /*state*/) { return Create<AsyncResultBatch_Facade_Empty>(); }

char* Tozu_US_FILE_get() { return TheHost().Text("tozuservices"); }
int Tozu_US_LINE_get() { return 0; }
int Tozu_NULL_get() { return 0; }

// Texts and identifiers.

Handle Tozu_new_String__SWIG_0() { return Create<String>(); }

Handle Tozu_new_String__SWIG_1(const char* text) {
    return Create<String>([&](String& string) { string.text = text ? text : ""; });
}

char* Tozu_String_getUtf8(Handle string) {
    return Entry([&] { return TheHost().Text(TextAt(string)); });
}

Handle Tozu_new_ApplicationId__SWIG_2(const char* text) {
    return Create<ApplicationId>([&](Guid& id) { id.text = text ? text : ""; });
}

char* Tozu_Guid_getTextUtf8(Handle guid) {
    return Entry([&] { return TheHost().Text(At<Guid>(guid).text); });
}

// Results.

bool Tozu_AsyncResultBase_isProcessing(Handle result) {
    return Entry([&] { return At<AsyncResultBase>(result).Poll(); });
}

bool Tozu_AsyncResultBase_wait__SWIG_1(Handle result) {
    return Entry([&] { return At<AsyncResultBase>(result).Wait(); });
}

bool Tozu_AsyncResultBase_hasSucceeded(Handle result) {
    return Entry([&] { return At<AsyncResultBase>(result).succeeded; });
}

bool Tozu_AsyncResultBase_hasFailed(Handle result) {
    return Entry([&] { return !At<AsyncResultBase>(result).work && !At<AsyncResultBase>(result).succeeded; });
}

Handle Tozu_AsyncResult_String_getResult(Handle result) {
    return Entry([&] { return &At<AsyncResult_String>(result).result; });
}

// Configuration.

Handle Tozu_new_EventTypeInfo__SWIG_1(int type, Handle name) {
    return Create<EventTypeInfo>([&](EventTypeInfo& info) {
        info.type = type;
        info.name = TextAt(name);
    });
}

Handle Tozu_new_Vector_EventTypeInfo__SWIG_0() { return Create<Vector_EventTypeInfo>(); }

void Tozu_std_vector_EventTypeInfo_Add(Handle vector, Handle item) {
    Entry([&] { At<std_vector_EventTypeInfo>(vector).items.push_back(At<EventTypeInfo>(item)); });
}

unsigned Tozu_std_vector_EventTypeInfo_size(Handle vector) {
    return Entry([&] { return static_cast<unsigned>(At<std_vector_EventTypeInfo>(vector).items.size()); });
}

Handle Tozu_std_vector_EventTypeInfo_getitem(Handle vector, int index) {
    return Entry([&] {
        auto& items = At<std_vector_EventTypeInfo>(vector).items;
        if (index < 0 || index >= std::ssize(items)) throw Error{Error::kArgumentOutOfRange, "no such item", "index"};
        return &items[index];
    });
}

Handle Tozu_new_GameConfigEvent__SWIG_0(Handle /*gameVersion*/, Handle eventTypes, Handle gameStartData,
                                        Handle /*secretKey*/, unsigned saveGameMaxSize, Handle /*gameSku*/) {
    return Create<GameConfigEvent>([&](GameConfigEvent& config) {
        config.settings = {.gameStartData = TextAt(gameStartData), .saveGameMaxSize = saveGameMaxSize};
        for (const EventTypeInfo& info : At<Vector_EventTypeInfo>(eventTypes).items) {
            if (info.type == kCustomEvent) config.settings.cacheableNames.insert(info.name);
        }
    });
}

Handle Tozu_new_GameConfig__SWIG_2(Handle applicationId, Handle buildId, Handle events) {
    return Create<GameConfig>([&](GameConfig& config) {
        config.applicationId = At<ApplicationId>(applicationId);
        config.buildId = TextAt(buildId);
        config.settings = At<GameConfigEvent>(events).settings;
    });
}

// Sessions.

Handle Tozu_new_Facade() { return Create<Facade>(); }

Handle Tozu_new_PlayerCredentialsSilent() { return Create<PlayerCredentialsSilent>(); }

Handle Tozu_new_EventsParams__SWIG_0(Handle /*playerStartData*/, Handle previousSessions) {
    return Create<EventsParams>([&](EventsParams& params) { params.previousSessions = TextAt(previousSessions); });
}

Handle Tozu_Facade_createSession__SWIG_4(Handle facade, Handle credentials, Handle params) {
    return Create<AsyncResult_Empty>([&](AsyncResultBase& result) {
        At<PlayerCredentialsBase>(credentials);
        result.work = std::bind_front(&Session::Open, At<Facade>(facade).events.session,
                                      At<EventsParams>(params).previousSessions);
    });
}

Handle Tozu_Facade_getAuthenticationClient(Handle facade) {
    return Entry([&] { return &At<Facade>(facade).authentication; });
}

Handle Tozu_Facade_getEventClient(Handle facade) {
    return Entry([&] { return &At<Facade>(facade).events; });
}

Handle Tozu_AuthenticationClient_getSessionInfo(Handle client) {
    if (!Entry([&] { return At<AuthenticationClient>(client).session->IsOpen(); })) return nullptr;
    return Create<SessionInfo>([](SessionInfo& info) { info.profileId.text = TheHost().installId; });
}

Handle Tozu_SessionInfo_getProfileId(Handle info) {
    return Entry([&] { return &At<SessionInfo>(info).profileId; });
}

// Events.

Handle Tozu_new_EventInfoCustom__SWIG_0(Handle name, Handle dataJson) {
    return Create<EventInfoCustom>([&](EventInfoBase& event) {
        event.name = TextAt(name);
        event.dataJson = TextAt(dataJson);
    });
}

Handle Tozu_new_EventInfoCustom__SWIG_1(Handle name) {
    return Create<EventInfoCustom>([&](EventInfoBase& event) { event.name = TextAt(name); });
}

int Tozu_EventClient_pushEvent(Handle client, Handle gameEvent) {
    return Entry([&] {
        const auto& event = At<EventInfoBase>(gameEvent);
        At<EventClient>(client).session->Push(event.name, event.dataJson);
        return kPushed;
    });
}

Handle Tozu_EventClient_popUnsentEvents(Handle client, Handle previousSessions) {
    return Create<AsyncResult_String>([&](AsyncResult_String& popped) {
        popped.work = [&popped, session = At<EventClient>(client).session, previous = TextAt(previousSessions)] {
            popped.result.text = session->PopUnsent(previous);
            return true;
        };
    });
}

// For tests.

void Tozu_StandIn_reset() { TheHost().script = {}; }
void Tozu_StandIn_refuseSessions(bool refuse) { TheHost().script.refuseSessions = refuse; }
void Tozu_StandIn_holdEvents(bool hold) { TheHost().script.holdEvents = hold; }
int Tozu_StandIn_liveObjects() { return TheHost().liveObjects; }

void Tozu_StandIn_raiseIn(const char* entry, int kind, const char* message) {
    TheHost().script.failingEntry = entry;
    TheHost().script.error = {kind, message};
}

const char* Tozu_StandIn_gameStartData() { return TheHost().settings ? TheHost().settings->gameStartData.c_str() : ""; }

}  // extern "C"
#pragma GCC visibility pop

}  // namespace tozu
