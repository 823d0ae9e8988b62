/*
 * Pins down when the engine calls components and routines. Probes write their calls into the
 * shared list s_calls; a test drives frames, then compares what TakeCalls returns with the exact
 * expected sequence. Because taking empties the list, each expectation covers just the calls since
 * the last one. Other tests cover stale references, loading, paused time and parenting.
 */
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace smudgery {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by the probes and routines, and it outlives a single test, so the fixture's constructor
// clears it.
std::vector<std::string> s_calls;

std::vector<std::string> TakeCalls() { return std::exchange(s_calls, {}); }

/// Records its calls as "name call", and runs `hook` in each.
class Probe : public Component {
public:
    explicit Probe(int order = 0) : m_order(order) {}

    // Runs after the call is written down, so the record stands even if the hook throws or
    // destroys the component.
    std::function<void(const std::string& call)> hook;

private:
    void Note(const std::string& call) {
        s_calls.push_back(Object().Name() + " " + call);
        if (hook) hook(call);
    }

    // Lower numbers step earlier: a probe with -1 runs before those with the default 0, even if it
    // was created last.
    int StepOrder() const override { return m_order; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }

    int m_order;
};

class PhaseProbe : public Component {
    // Started on creation, this shows where in a frame the two waits end: NextFrame between the
    // frame and late steps, EndOfFrame after the late step.
    Routine Loop() {
        co_await NextFrame{};
        s_calls.emplace_back("routine");
        co_await EndOfFrame{};
        s_calls.emplace_back("end");
    }

    void OnCreate() override { StartRoutine(Loop()); }
    void OnFirstFrame() override { s_calls.emplace_back("first"); }
    // During a physics step Time::Delta must return the fixed step; a "?" in the list means it
    // returned something else.
    void OnPhysicsStep() override { s_calls.emplace_back(Time::Delta() == Time::kPhysicsStep ? "physics" : "?"); }
    void OnFrame() override { s_calls.emplace_back("frame"); }
    void OnLateFrame() override { s_calls.emplace_back("late"); }
};

// The scenes below name Probe in their YAML, which needs it registered. PhaseProbe is added from
// code alone and has no registration.
const Registration<Probe> registration;

class SceneTest : public EngineTest {
protected:
    SceneTest() { s_calls.clear(); }

    static Probe& NewProbe(const std::string& name, int order = 0) {
        return SceneObject::Create(name).Add<Probe>(order);
    }
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    SceneObject::Create("A").Add<PhaseProbe>();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("first", "physics", "physics", "frame", "routine", "late", "end"));
}

// B's component is disabled, yet it is created as soon as A becomes active; enabling it later
// brings the enable and first calls. C stays inactive throughout and gets no call at all, not even
// on quitting.
TEST_F(SceneTest, CreationWaitsForAnActiveObjectButNotForAnEnabledComponent) {
    OpenScene("objects: {A: {active: false, children: {B: {Probe: {enabled: false}}}}, C: {active: false, Probe: {}}}");
    RunFrames();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    ObjectNamed("A").SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("B create"));

    ComponentOn<Probe>("B").SetEnabled(true);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("B enable", "B first", "B frame"));

    Quit();
    EXPECT_THAT(TakeCalls(), ElementsAre("B quit", "B disable", "B destroy"));
}

TEST_F(SceneTest, StepsKeepTheirOrderWhenComponentsAreSwitchedOffAndOn) {
    Probe& first = NewProbe("A");
    NewProbe("B");
    NewProbe("Early", -1);
    RunFrames();
    first.SetEnabled(false);
    RunFrames();
    // Switching on again must put A back in its old place before B, not at the end, and repeated
    // switching must not make it step twice. The calls made by the switching itself are thrown
    // away below.
    first.SetEnabled(true);
    first.SetEnabled(false);
    first.SetEnabled(true);
    TakeCalls();

    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("Early frame", "A frame", "B frame"));
}

TEST_F(SceneTest, AStepMayDestroyItselfAndOthers) {
    Probe& killer = NewProbe("A");
    const Ref<Probe> victim = NewProbe("B");
    RunFrames();
    TakeCalls();
    killer.hook = [&](const std::string& call) {
        // DestroyNow calls the disable and destroy handlers at once, and these run this hook
        // again. Without this return the hook would call itself.
        if (call != "frame") return;
        victim->Object().DestroyNow();
        killer.Object().DestroyNow();
        // The object is destroyed, but its memory must last until the step that is still running
        // has ended. B, destroyed before its turn, must get no frame call.
        s_calls.push_back(killer.Object().Name() + " still readable");
    };

    RunFrames(2);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("A frame", "B disable", "B destroy", "A disable", "A destroy", "A still readable"));
}

TEST_F(SceneTest, AStaleRefStaysNullWhenItsSlotIsReusedAndThrowsWhenUsed) {
    const Ref<SceneObject> stale = SceneObject::Create("Old");
    stale->Destroy(0.5f);
    RunSeconds(0.4f);
    EXPECT_TRUE(stale);
    RunSeconds(0.2f);

    const Ref<SceneObject> fresh = SceneObject::Create("New");
    // The new object takes the old one's slot, so comparing slots alone would make the stale
    // reference point to a stranger. It must stay null, and using it must throw.
    EXPECT_EQ(fresh.Id().slot, stale.Id().slot);
    EXPECT_TRUE(stale == nullptr);
    EXPECT_THROW(stale->Name(), std::runtime_error);
}

TEST_F(SceneTest, AnExceptionInAStepIsLoggedAndTheFrameGoesOn) {
    NewProbe("A").hook = [](const std::string& call) {
        if (call == "frame") throw std::runtime_error("broken");
    };
    NewProbe("B");
    RunFrames();
    EXPECT_EQ(TakeCalls().back(), "B frame");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken (in Probe on A)")));
}

TEST_F(SceneTest, ALoadKeepsPersistentObjectsAndAnnouncesBetweenCreationAndFirstFrames) {
    WriteAsset("scenes/SC_Next.yaml", "objects: {New: {Probe: {}}}");
    NewProbe("Old");
    Probe& kept = NewProbe("Kept");
    kept.Object().MakePersistent();
    // A disabled component no longer logs frames, but must still hear that a scene was loaded.
    // Persistence is what carries it over the load.
    kept.SetEnabled(false);
    Scene::OnLoaded(kept, [](const std::string& name) { s_calls.push_back(name); });
    RunFrames();
    TakeCalls();

    // Load does not act at once: Old still gets one more frame before it is destroyed. LoadNow
    // below returns its result directly, and when it fails, the current scene stays as it was.
    Scene::Load("SC_Next");
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("Old frame", "Old disable", "Old destroy", "New create", "New enable",
                                         "SC_Next", "New first", "New frame"));

    EXPECT_FALSE(Scene::LoadNow("SC_Missing"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SC_Missing")));
    EXPECT_TRUE(Scene::Find("New"));
}

TEST_F(SceneTest, GameTimeStandsStillWhilePaused) {
    RunSeconds(1);
    Engine::SetPaused(true);
    RunSeconds(2);
    EXPECT_NEAR(Time::Now(), 1, 1e-4);
    EXPECT_NEAR(Time::Real(), 3, 1e-4);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseWhenAsked) {
    OpenScene("objects: {Parent: {position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}, Child: {position: [5, 0, 0]}}");
    SceneObject& child = ObjectNamed("Child");
    child.SetParent(ObjectNamed("Parent"));
    // The child lies 4 units from the parent along world x. The parent's scale of 2 halves that,
    // and its turn of 90 degrees makes world x its own forward axis, hence (0, 0, 2).
    EXPECT_LT(Distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5);
    EXPECT_LT(Distance(child.Forward(), kForward), 1e-5);

    ObjectNamed("Parent").Translate(kUp);
    EXPECT_LT(Distance(child.Position(), Vec3(5, 1, 0)), 1e-5);
    // The child already hangs below Parent, so this would close a loop.
    EXPECT_THROW(ObjectNamed("Parent").SetParent(child), std::logic_error);
}

// The note is taken by value because a routine keeps copies of its parameters while it waits; a
// reference could outlive the caller's string.
Routine NoteAfter(float seconds, std::string note) {
    co_await Seconds{seconds};
    s_calls.push_back(note);
}

TEST_F(SceneTest, RoutinesWaitForTimeAndForEachOtherEvenOnADisabledComponent) {
    Probe& host = NewProbe("Host");
    host.SetEnabled(false);
    TakeCalls();
    const auto outer = [](RoutineHandle other) -> Routine {
        co_await NoteAfter(0.5f, "inner");
        s_calls.emplace_back("outer");
        co_await other;
        s_calls.emplace_back("joined");
    };
    host.StartRoutine(outer(host.StartRoutine(NoteAfter(1, "other"))));

    // The half second is over in the fifteenth frame and the full second in the thirtieth. A
    // routine that waits for another goes on in the same frame in which that one ends, so "outer"
    // and "joined" need no extra frame.
    RunFrames(14);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("inner", "outer"));
    RunFrames(15);
    EXPECT_THAT(TakeCalls(), ElementsAre("other", "joined"));
}

TEST_F(SceneTest, ARoutineThatEndsItsOwnObjectRunsToItsNextWaitAndNoFurther) {
    using Ending = void (*)(Component&);
    // The lambda takes what it needs as parameters, since a routine does not keep its lambda's
    // captures alive.
    const auto routine = [](Ref<Component> host, Ending ending) -> Routine {
        co_await NextFrame{};
        ending(*host);
        s_calls.emplace_back("went on");
        co_await NextFrame{};
        s_calls.emplace_back("too far");
    };
    for (const Ending ending : std::initializer_list<Ending>{
             [](Component& host) { host.Object().DestroyNow(); },
             [](Component& host) { host.Destroy(); },
             [](Component& host) { host.StopAllRoutines(); },
             [](Component& host) {
                 // Switching the object off ends its routines for good, and switching it on again
                 // does not revive them. Disabling just the component, as in the test above,
                 // leaves them running.
                 host.Object().SetActive(false);
                 host.Object().SetActive(true);
             },
         }) {
        Component& host = SceneObject::Create("Host").Add<Component>();
        const RoutineHandle handle = host.StartRoutine(routine(host, ending));
        RunFrames(3);
        EXPECT_THAT(TakeCalls(), ElementsAre("went on"));
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(SceneTest, AnExceptionEndsARoutineAndThoseWaitingAroundIt) {
    const auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("broken");
    };
    // The exception passes through the waiting routine as well, so "too far" is not reached, and
    // it is logged once rather than once for each routine.
    const auto outer = [](Routine inner) -> Routine {
        co_await std::move(inner);
        s_calls.emplace_back("too far");
    };
    SceneObject::Create("Host").Add<Component>().StartRoutine(outer(failing()));
    RunFrames(3);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

}  // namespace
}  // namespace smudgery
