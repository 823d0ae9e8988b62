#pragma once

// The classes of the online-services library. A proxy that doesn't own its object is good only as long as the object
// it came from. Operations that check for errors throw LibraryError.

#include "telemetry/online/Proxy.h"

namespace smudgery::TozuServices {

enum class ConfigureResult {
    Success,
    ApplicationIdNotValid,
    ApplicationBuildIdNotValid,
    EnvironmentNotValid,
    FirstPartyModulesNotLoaded
};

enum class PushEventResult {
    Success,
    ContextCreationInvalid,
    ContextCreationButAlreadyExist,
    ContextDeletionButDoesNotExist,
    PopEndOfGameCalled
};

enum class EventType {
    PlayerAchievement,
    GameStart,
    GameSuspendedStart,
    GameSuspendedStop,
    HardwareSpecs,
    PlayerStart,
    PlayerStop,
    ContextStart,
    ContextStop,
    GameLocalization,
    PlayerProgression,
    PlayerPosition,
    PlayerPrimaryStore,
    PlayerNewsAction,
    PlayerNewsImpression,
    PlayerStatsPlayTime,
    Custom,
    Service
};

using RootObject = Proxy<"RootObject">;
using RefCountedObject = Proxy<"RefCountedObject">;

// Texts and identifiers.

class String : public Proxy<"String", RootObject> {
public:
    using Proxy::Proxy;
    String() : Proxy(Construct{"__SWIG_0"}) {}
    String(const std::string& textUTF8) : Proxy(Construct{"__SWIG_1"}, textUTF8.c_str()) {}

    std::string getUtf8() const { return InvokeForText("getUtf8"); }

    bool operator==(const String& other) const { return getUtf8() == other.getUtf8(); }
    size_t Hash() const { return std::hash<std::string>()(getUtf8()); }
};

class Guid : public Proxy<"Guid", RootObject> {
public:
    using Proxy::Proxy;

    std::string getTextUtf8() const { return InvokeForText("getTextUtf8"); }

    /// Identifiers of different classes are never equal.
    bool operator==(const Guid& other) const;
    size_t Hash() const { return std::hash<std::string>()(getTextUtf8()); }
};

class ApplicationId : public Proxy<"ApplicationId", Guid> {
public:
    explicit ApplicationId(const std::string& guidText) : Proxy(Construct{"__SWIG_2"}, guidText.c_str()) {}
};

using ProfileId = Proxy<"ProfileId", Guid>;

// Results that come later.

class AsyncResultBase : public Proxy<"AsyncResultBase", RootObject> {
public:
    using Proxy::Proxy;

    bool hasSucceeded() const { return Invoke<bool>("hasSucceeded"); }
    bool hasFailed() const { return Invoke<bool>("hasFailed"); }
    bool isProcessing() const { return Invoke<bool>("isProcessing"); }
    /// Blocks until it is done, and tells whether it succeeded.
    bool wait() const { return Invoke<bool>("wait__SWIG_1"); }
};

class AsyncResult_Empty : public Proxy<"AsyncResult_Empty", AsyncResultBase> {
public:
    using Proxy::Proxy;
};

class AsyncResult_String : public Proxy<"AsyncResult_String", AsyncResultBase> {
public:
    using Proxy::Proxy;

    std::unique_ptr<String> getResult() const;
};

using AsyncResult_Map_Facade_AsyncResult_Empty = Proxy<"AsyncResult_Map_Facade_AsyncResult_Empty", AsyncResultBase>;
using AsyncResultBatch_Facade_Empty = Proxy<"AsyncResultBatch_Facade_Empty", AsyncResult_Map_Facade_AsyncResult_Empty>;

// Configuration.

class EventTypeInfo : public Proxy<"EventTypeInfo", RootObject> {
public:
    using Proxy::Proxy;
    EventTypeInfo(EventType type, const String& name);
};

class std_vector_EventTypeInfo : public Proxy<"std_vector_EventTypeInfo"> {
public:
    /// Steps through a vector, and notices when its size changes meanwhile.
    class Enumerator {
    public:
        explicit Enumerator(const std_vector_EventTypeInfo& vector) : m_vector(vector), m_size(vector.Count()) {}

        bool MoveNext();
        const EventTypeInfo& Current() const;
        void Reset();
        void Dispose();

    private:
        const std_vector_EventTypeInfo& m_vector;
        int m_index = -1;
        std::unique_ptr<EventTypeInfo> m_current;
        int m_size;
    };

    using Proxy::Proxy;

    void Add(const EventTypeInfo& x);
    std::unique_ptr<EventTypeInfo> getitem(int index) const;
    std::unique_ptr<EventTypeInfo> operator[](int index) const { return getitem(index); }
    unsigned size() const { return Invoke<unsigned>("size"); }
    int Count() const { return static_cast<int>(size()); }
    Enumerator GetEnumerator() const { return Enumerator(*this); }
};

class Vector_EventTypeInfo : public Proxy<"Vector_EventTypeInfo", std_vector_EventTypeInfo> {
public:
    Vector_EventTypeInfo() : Proxy(Construct{"__SWIG_0"}) {}
};

class GameConfigEvent : public Proxy<"GameConfigEvent", RootObject> {
public:
    GameConfigEvent(const String& gameStartEventGameVersion, const Vector_EventTypeInfo& eventTypesForSaveGame,
                    const String& gameStartEventCustomData, const String& secretKey, unsigned saveGameMaxSize,
                    const String& gameSku);
};

class GameConfig : public Proxy<"GameConfig", RootObject> {
public:
    GameConfig(const ApplicationId& applicationId, const String& applicationBuildId,
               const GameConfigEvent& gameConfigEvent);
};

// Events.

using EventInfoBase = Proxy<"EventInfoBase", RefCountedObject>;

class EventInfoCustom : public Proxy<"EventInfoCustom", EventInfoBase> {
public:
    EventInfoCustom(const String& name, const String& customDataJson);
    explicit EventInfoCustom(const String& name);
};

class EventClient : public Proxy<"EventClient", RootObject> {
public:
    using Proxy::Proxy;

    PushEventResult pushEvent(const EventInfoBase& gameEvent);
    std::unique_ptr<AsyncResult_String> popUnsentEvents(const String& previousSessions);
};

// Sessions.

using PlayerCredentialsBase = Proxy<"PlayerCredentialsBase", RefCountedObject>;
using PlayerCredentials = Proxy<"PlayerCredentials", PlayerCredentialsBase>;

class PlayerCredentialsSilent : public Proxy<"PlayerCredentialsSilent", PlayerCredentials> {
public:
    PlayerCredentialsSilent() : Proxy(Construct{}) {}
};

class EventsParams : public Proxy<"EventsParams", RootObject> {
public:
    EventsParams(const String& playerStartEventCustomData, const String& previousEventSessions);
};

class SessionInfo : public Proxy<"SessionInfo", RefCountedObject> {
public:
    using Proxy::Proxy;

    std::unique_ptr<ProfileId> getProfileId() const;
};

class AuthenticationClient : public Proxy<"AuthenticationClient", RootObject> {
public:
    using Proxy::Proxy;

    std::unique_ptr<SessionInfo> getSessionInfo() const;
};

class Facade : public Proxy<"Facade", RootObject> {
public:
    Facade() : Proxy(Construct{}) {}

    std::unique_ptr<AsyncResult_Empty> createSession(const PlayerCredentialsBase& credentials,
                                                     const EventsParams& eventsParams);
    std::unique_ptr<AuthenticationClient> getAuthenticationClient() const;
    std::unique_ptr<EventClient> getEventClient() const;
};

namespace PlatformHelper {

enum class State { Foreground, Background, Suspended };

std::unique_ptr<AsyncResultBatch_Facade_Empty> changeState(State toState);

}  // namespace PlatformHelper

namespace tozuservices {

/// Once, before any other call. It also hands the library the current activity.
void initializeSdk();
ConfigureResult configureSdk(const GameConfig& config);

std::string US_FILE();
int US_LINE();
/// The library's NULL.
int Null();

}  // namespace tozuservices
}  // namespace smudgery::TozuServices
