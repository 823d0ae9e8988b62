/*
 * Records the order in which a Broadcaster calls its listeners, as a string with one letter per
 * call. Each Listener appends its letter to the fixture's shared string, and Deliver sends one
 * event and hands back the letters it caused.
 */
#include "foundation/Broadcaster.h"

#include "support/EngineTest.h"

namespace smudgery {
namespace {

constexpr auto kEvent = BroadcastEventType::GAME_OVER;

struct Listener : IBroadcastListener {
    Listener(std::string& calls, char name) : react([&calls, name] { calls += name; }) {}
    void OnBroadcastSignal(BroadcastEventType, const BroadcastEventInfo&) override {
        react();
        // The callback is taken out before it runs, so it runs once and stays alive even if it
        // changes this listener.
        if (once) std::exchange(once, nullptr)();
    }

    std::function<void()> react;
    std::function<void()> once;
};

struct ListeningComponent : Component, Listener {
    using Listener::Listener;
};

class BroadcasterTest : public EngineTest {
protected:
    std::string Deliver() {
        bus.Broadcast(kEvent);
        // Emptying the string here keeps one delivery's letters out of the next check.
        return std::exchange(calls, {});
    }

    // Declared before the listeners, so the bus is destroyed after them.
    Broadcaster bus;
    std::string calls;
    Listener a{calls, 'a'}, b{calls, 'b'}, c{calls, 'c'};
};

TEST_F(BroadcasterTest, CallsEachRegistrationNewestFirst) {
    EXPECT_EQ(Deliver(), "");
    for (Listener* listener : {&a, &b, &a}) bus.AddListener(kEvent, *listener);
    bus.AddListener(BroadcastEventType::GAME_NEXT, c);
    EXPECT_EQ(Deliver(), "aba");
    bus.RemoveListener(kEvent, a);
    // The oldest registration of a was removed; dropping the newest would have given "ba".
    EXPECT_EQ(Deliver(), "ab");
}

TEST_F(BroadcasterTest, ChangesDuringADeliveryNeitherSkipNorRepeatTheOthers) {
    auto doomed = std::make_unique<Listener>(calls, 'x');
    auto& component = SceneObject::Create("Doomed").Add<ListeningComponent>(calls, 'y');
    Listener late(calls, 'l');
    for (Listener* listener : std::vector<Listener*>{&a, doomed.get(), &component, &b, &c}) {
        bus.AddListener(kEvent, *listener);
    }
    // c is the newest and runs first, so the other registrations are still waiting when this
    // removes, destroys and adds listeners. Only a remains for this delivery; late joins from the
    // next one, where it is the newest.
    c.once = [&] {
        bus.RemoveListener(kEvent, c);
        bus.RemoveListener(b);
        doomed.reset();
        component.Object().DestroyNow();
        bus.AddListener(kEvent, late);
    };
    EXPECT_EQ(Deliver(), "ca");
    EXPECT_EQ(Deliver(), "la");
}

}  // namespace
}  // namespace smudgery
