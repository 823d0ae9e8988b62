#include <future>

#include "platform/java/DesktopClasses.h"
#include "support/EngineTest.h"
#include "support/ServicesStandIn.h"
#include "telemetry/online/TozuServices.h"
#include "telemetry/online/TozumobileToolkit.h"

namespace smudgery::TozuServices {
namespace {

using testing::Field;
using testing::StrEq;
using testing::Throws;
using testing::ThrowsMessage;

class BindingTest : public EngineTest {
protected:
    // Runs after the test body's locals are gone and before `service` is, so each proxy must have
    // released its object by now.
    ~BindingTest() override { EXPECT_EQ(service.LiveObjects(), 0); }

    ServicesStandIn service;
};

TEST_F(BindingTest, OnlyAnOwningProxyDeletesAndOnlyOnce) {
    Facade facade;
    // Counted with the facade already there, so that only the result below can change the number.
    const int before = service.LiveObjects();
    // The facade's client is only lent: disposing of its proxy must leave the client usable for
    // the next line.
    facade.getEventClient()->Dispose();
    const auto result = facade.getEventClient()->popUnsentEvents(std::string("é"));
    EXPECT_TRUE(result->wait());
    EXPECT_EQ(*result->getResult(), String("é"));
    result->Dispose();
    result->Dispose();
    EXPECT_EQ(service.LiveObjects(), before);

    // The call on a disposed result does not throw by itself. Its error stays pending until
    // ThrowIfAny looks for it.
    result->wait();
    EXPECT_THAT(PendingError::ThrowIfAny, Throws<LibraryError>(Field(&LibraryError::kind, ErrorKind::ArgumentNull)));
    EXPECT_TRUE(PlatformHelper::changeState(PlatformHelper::State::Suspended)->wait());
    EXPECT_EQ(tozuservices::US_FILE(), "tozuservices");
    EXPECT_THROW(tozuservicesPINVOKE::Shared()->Call("noSuchEntry"), NativeLibraryError);
}

TEST_F(BindingTest, EachKindOfErrorComesOutOfTheNextCheckedCall) {
    Facade facade;
    const auto checkedCall = [] { EventInfoCustom(String("name")); };
    for (int number = 0; number <= static_cast<int>(ErrorKind::ArgumentOutOfRange); ++number) {
        const auto kind = static_cast<ErrorKind>(number);
        service.RaiseIn("Facade_getAuthenticationClient", kind, "first");
        // This call returns null and leaves the error pending, so it comes out of the constructor
        // in `checkedCall`.
        EXPECT_EQ(facade.getAuthenticationClient()->getSessionInfo(), nullptr);
        EXPECT_THAT(checkedCall, Throws<LibraryError>(Field(&LibraryError::kind, kind)));
    }
    // The throw took the pending error with it, so nothing is left for this call.
    EXPECT_NO_THROW(checkedCall());

    PendingError::Report(ErrorKind::IO, "first", nullptr);
    // Pending errors belong to a thread: another one sees nothing, while this one still has
    // "first", which the next error then carries as its inner one.
    std::thread([] { EXPECT_FALSE(PendingError::Take()); }).join();
    service.RaiseIn("new_EventInfoCustom__SWIG_1", ErrorKind::ArgumentNull, "second");
    EXPECT_THAT(checkedCall, ThrowsMessage<LibraryError>(StrEq("second Inner Exception: first")));
}

TEST_F(BindingTest, EnumerationNoticesItsEndsAndChanges) {
    Vector_EventTypeInfo vector;
    const EventTypeInfo info(EventType::Custom, String("a"));
    vector.Add(info);
    auto enumerator = vector.GetEnumerator();
    const auto current = [&] { enumerator.Current(); };
    EXPECT_THAT(current, ThrowsMessage<LibraryError>(StrEq("Enumeration not started.")));
    EXPECT_TRUE(enumerator.MoveNext());
    EXPECT_NO_THROW(current());
    EXPECT_FALSE(enumerator.MoveNext());
    EXPECT_THAT(current, ThrowsMessage<LibraryError>(StrEq("Enumeration finished.")));
    // A change to the vector makes the running enumerator invalid. It also makes the size 2, so
    // index 2 is the first one out of range.
    vector.Add(info);
    EXPECT_THROW(enumerator.Reset(), LibraryError);
    EXPECT_THROW(vector[2], LibraryError);
}

TEST_F(BindingTest, TheToolkitKeepsTokensByEnvironmentForTheRunOnly) {
    using enum TozumobileToolkit::TozuservicesEnvironment;
    TozumobileToolkit& toolkit = TozumobileToolkit::instance();
    EXPECT_EQ(JavaClass(kToolkitClass).GetStatic("_ctx"), JavaValue(CurrentActivity()));
    toolkit.tozumobileAccessToken_save(UAT, "secret");
    EXPECT_EQ(toolkit.tozumobileAccessToken_get(UAT), "secret");
    EXPECT_EQ(toolkit.tozumobileAccessToken_get(PROD), "");
    EXPECT_THROW(JavaClass(kToolkitClass).CallStatic("noSuchMethod"), JavaException);
    Restart();
    EXPECT_EQ(TozumobileToolkit::instance().tozumobileAccessToken_get(UAT), "");
}

TEST_F(BindingTest, ASlowLookupOutlivesItsRoutineAndTheRun) {
    std::promise<void> release;
    // Holds the lookup's thread in `join` until the test lets go. A shared future's `get` is
    // const, so the lambda need not be mutable.
    JavaVm::Current()->Define(kThreadClass, "join", [wait = release.get_future().share()](const JavaArguments&) {
        wait.get();
        return JavaValue{};
    });
    // Weak, so that the test can watch the machine go without keeping it alive.
    const std::weak_ptr<JavaVm> vm = JavaVm::Current();
    auto& host = SceneObject::Create("Host").Add<Component>();
    const RoutineHandle lookup = host.StartRoutine(TozumobileToolkit::instance().network_countryAndTime_init());
    // The routine gives up somewhere between 29 and 32 seconds, although the thread is still
    // blocked.
    RunSeconds(29);
    EXPECT_TRUE(lookup.IsRunning());
    RunSeconds(3);
    EXPECT_FALSE(lookup.IsRunning());
    EXPECT_FALSE(TozumobileToolkit::instance().IsLookupDone());

    Quit();
    release.set_value();
    while (!vm.expired()) std::this_thread::yield();  // The thread holds the last reference.
}

}  // namespace
}  // namespace smudgery::TozuServices
