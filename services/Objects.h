#pragma once

// The objects behind the handles.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "Host.h"

namespace tozu {

/// Counted, so that tests can tell that each object is deleted exactly once.
struct Object {
    Object() { ++TheHost().liveObjects; }
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) = default;
    virtual ~Object() { --TheHost().liveObjects; }
};

struct RootObject : Object {};
struct RefCountedObject : Object {};

struct String : RootObject {
    std::string text;
};

struct Guid : RootObject {
    bool IsValid() const;

    std::string text;
};
struct ApplicationId : Guid {};
struct ProfileId : Guid {};

/// Work that is still going on the first time it is asked about, and done the next. No clock or thread is involved, so
/// a run can be repeated exactly.
struct AsyncResultBase : RootObject {
    bool Poll();
    bool Wait();

    /// Tells whether it succeeded; empty once it has run.
    std::function<bool()> work = [] { return true; };
    bool polled = false;
    bool succeeded = false;
};
struct AsyncResult_Empty : AsyncResultBase {};
struct AsyncResult_String : AsyncResultBase {
    String result;
};
struct AsyncResult_Map_Facade_AsyncResult_Empty : AsyncResultBase {};
struct AsyncResultBatch_Facade_Empty : AsyncResult_Map_Facade_AsyncResult_Empty {};

struct EventTypeInfo : RootObject {
    int type = 0;
    std::string name;
};
struct std_vector_EventTypeInfo : Object {
    /// Not a vector, since handles to the items must stay good while it grows.
    std::deque<EventTypeInfo> items;
};
struct Vector_EventTypeInfo : std_vector_EventTypeInfo {};

struct GameConfigEvent : RootObject {
    EventSettings settings;
};
struct GameConfig : RootObject {
    ApplicationId applicationId;
    std::string buildId;
    EventSettings settings;
};

struct EventInfoBase : RefCountedObject {
    std::string name;
    std::string dataJson = "{}";
};
struct EventInfoCustom : EventInfoBase {};

struct EventsParams : RootObject {
    std::string previousSessions;
};
struct PlayerCredentialsBase : RefCountedObject {};
struct PlayerCredentials : PlayerCredentialsBase {};
struct PlayerCredentialsSilent : PlayerCredentials {};

struct SessionInfo : RefCountedObject {
    ProfileId profileId;
};

/// Delivers events to the journal "telemetry". The text of undelivered events is their journal lines.
class Session {
public:
    /// False when the service refuses. The earlier events are taken only on success.
    bool Open(const std::string& previousSessions);
    bool IsOpen() const { return m_open; }

    /// Throws Error for data that is no JSON object.
    void Push(const std::string& name, const std::string& dataJson);
    /// `previousSessions`, and after it as many undelivered events as fit; those are no longer the session's.
    std::string PopUnsent(std::string previousSessions);

private:
    struct Event {
        std::string name;
        std::string line;
    };

    void Deliver();

    bool m_open = false;
    std::deque<Event> m_unsent;
};

struct AuthenticationClient : RootObject {
    std::shared_ptr<Session> session;
};
struct EventClient : RootObject {
    std::shared_ptr<Session> session;
};

struct Facade : RootObject {
    Facade() { authentication.session = events.session = std::make_shared<Session>(); }

    AuthenticationClient authentication;
    EventClient events;
};

}  // namespace tozu
