#include "telemetry/online/TozuServices.h"

#include "engine/core/Log.h"
#include "platform/java/DesktopClasses.h"
#include "platform/java/Java.h"

namespace smudgery::TozuServices {
namespace {

tozuservicesPINVOKE& Entries() { return *tozuservicesPINVOKE::Shared(); }

[[noreturn]] void FailEnumeration(const char* message) { throw LibraryError(ErrorKind::InvalidOperation, message); }

}  // namespace

bool Guid::operator==(const Guid& other) const {
    return typeid(*this) == typeid(other) && getTextUtf8() == other.getTextUtf8();
}

std::unique_ptr<String> AsyncResult_String::getResult() const {
    return Borrowing<String>(Invoke<NativeHandle>("getResult"));
}

EventTypeInfo::EventTypeInfo(EventType type, const String& name)
    : Proxy(Construct{"__SWIG_1"}, static_cast<int>(type), HandleOf(name)) {
    PendingError::ThrowIfAny();
}

void std_vector_EventTypeInfo::Add(const EventTypeInfo& x) {
    Invoke("Add", HandleOf(x));
    PendingError::ThrowIfAny();
}

std::unique_ptr<EventTypeInfo> std_vector_EventTypeInfo::getitem(int index) const {
    return Checked(Borrowing<EventTypeInfo>(Invoke<NativeHandle>("getitem", index)));
}

bool std_vector_EventTypeInfo::Enumerator::MoveNext() {
    const bool advances = m_vector.Count() == m_size && m_index + 1 < m_size;
    if (m_vector.Count() == m_size) m_index = std::min(m_index + 1, m_size);
    m_current = advances ? m_vector.getitem(m_index) : nullptr;
    return advances;
}

const EventTypeInfo& std_vector_EventTypeInfo::Enumerator::Current() const {
    if (m_index < 0) FailEnumeration("Enumeration not started.");
    if (m_index >= m_size) FailEnumeration("Enumeration finished.");
    if (!m_current) FailEnumeration("Collection modified.");
    return *m_current;
}

void std_vector_EventTypeInfo::Enumerator::Reset() {
    Dispose();
    if (m_vector.Count() != m_size) FailEnumeration("Collection modified.");
}

void std_vector_EventTypeInfo::Enumerator::Dispose() {
    m_index = -1;
    m_current.reset();
}

GameConfigEvent::GameConfigEvent(const String& gameStartEventGameVersion,
                                 const Vector_EventTypeInfo& eventTypesForSaveGame,
                                 const String& gameStartEventCustomData, const String& secretKey,
                                 unsigned saveGameMaxSize, const String& gameSku)
    : Proxy(Construct{"__SWIG_0"}, HandleOf(gameStartEventGameVersion), HandleOf(eventTypesForSaveGame),
            HandleOf(gameStartEventCustomData), HandleOf(secretKey), saveGameMaxSize, HandleOf(gameSku)) {
    PendingError::ThrowIfAny();
}

GameConfig::GameConfig(const ApplicationId& applicationId, const String& applicationBuildId,
                       const GameConfigEvent& gameConfigEvent)
    : Proxy(Construct{"__SWIG_2"}, HandleOf(applicationId), HandleOf(applicationBuildId), HandleOf(gameConfigEvent)) {
    PendingError::ThrowIfAny();
}

EventInfoCustom::EventInfoCustom(const String& name, const String& customDataJson)
    : Proxy(Construct{"__SWIG_0"}, HandleOf(name), HandleOf(customDataJson)) {
    PendingError::ThrowIfAny();
}

EventInfoCustom::EventInfoCustom(const String& name) : Proxy(Construct{"__SWIG_1"}, HandleOf(name)) {
    PendingError::ThrowIfAny();
}

PushEventResult EventClient::pushEvent(const EventInfoBase& gameEvent) {
    return static_cast<PushEventResult>(Checked(Invoke<int>("pushEvent", HandleOf(gameEvent))));
}

std::unique_ptr<AsyncResult_String> EventClient::popUnsentEvents(const String& previousSessions) {
    return Checked(Owning<AsyncResult_String>(Invoke<NativeHandle>("popUnsentEvents", HandleOf(previousSessions))));
}

EventsParams::EventsParams(const String& playerStartEventCustomData, const String& previousEventSessions)
    : Proxy(Construct{"__SWIG_0"}, HandleOf(playerStartEventCustomData), HandleOf(previousEventSessions)) {
    PendingError::ThrowIfAny();
}

std::unique_ptr<ProfileId> SessionInfo::getProfileId() const {
    return Borrowing<ProfileId>(Invoke<NativeHandle>("getProfileId"));
}

std::unique_ptr<SessionInfo> AuthenticationClient::getSessionInfo() const {
    return Owning<SessionInfo>(Invoke<NativeHandle>("getSessionInfo"));
}

std::unique_ptr<AsyncResult_Empty> Facade::createSession(const PlayerCredentialsBase& credentials,
                                                         const EventsParams& eventsParams) {
    const auto result = Invoke<NativeHandle>("createSession__SWIG_4", HandleOf(credentials), HandleOf(eventsParams));
    return Checked(Owning<AsyncResult_Empty>(result));
}

std::unique_ptr<AuthenticationClient> Facade::getAuthenticationClient() const {
    return Borrowing<AuthenticationClient>(Invoke<NativeHandle>("getAuthenticationClient"));
}

std::unique_ptr<EventClient> Facade::getEventClient() const {
    return Borrowing<EventClient>(Invoke<NativeHandle>("getEventClient"));
}

std::unique_ptr<AsyncResultBatch_Facade_Empty> PlatformHelper::changeState(State toState) {
    const auto result = Entries().Call<NativeHandle>("PlatformHelper_changeState", static_cast<int>(toState));
    return Owning<AsyncResultBatch_Facade_Empty>(result);
}

void tozuservices::initializeSdk() {
    Entries().Call("initializeSdk__SWIG_2");
    const JavaObject activity = CurrentActivity();
    Log::Info("Injecting current Activity to TozuServices SDK...");
    const int result = JavaClass(kServicesBridgeClass).CallStatic<int>("injectActivityJava", activity);
    Log::Info("TozuServices SDK init done: {}", result);
}

ConfigureResult tozuservices::configureSdk(const GameConfig& config) {
    return static_cast<ConfigureResult>(Checked(Entries().Call<int>("configureSdk__SWIG_1", HandleOf(config))));
}

std::string tozuservices::US_FILE() { return Entries().CallForText("US_FILE_get"); }

int tozuservices::US_LINE() { return Entries().Call<int>("US_LINE_get"); }

int tozuservices::Null() { return Entries().Call<int>("NULL_get"); }

}  // namespace smudgery::TozuServices
