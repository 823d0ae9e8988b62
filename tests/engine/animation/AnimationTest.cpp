/*
 * Plays clips and state machines written as YAML on a small figure and checks the pose, the events
 * and the messages that result. Open writes the set as an asset, builds a scene whose Figure
 * carries the player component and an EventLog, and hands back the player. Clip events call
 * actions of the EventLog, whose notes then show which events fired and in what order. The Hand
 * below the Body is the object that the tracks move.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSet.h"
#include "engine/animation/Animator.h"
#include "engine/render/Drawing.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "support/EngineTest.h"

namespace smudgery {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Receives the events of the clips: Note leaves a trace in order, and Vanish destroys the very
// object whose animation is calling it.
struct EventLog : Component {
    static void Describe(Schema<EventLog>& schema) {
        schema.Action("Note", &EventLog::Note).Action("Vanish", &EventLog::Vanish);
    }

    void Note(const std::string& text) { notes += text; }
    void Vanish() { Object().DestroyNow(); }

    std::string notes;
};

// Lets the scene text name EventLog as a component.
const Registration<EventLog> registration;

class AnimationTest : public EngineTest {
protected:
    // Each call uses a new asset name, Set1, Set2 and so on, so a set loaded earlier in the same
    // test cannot stand in for the new one. The Hand starts at (1, 0, 0) with scale 2, and
    // expected poses build on these values.
    template <class Player>
    Player& Open(const std::string& set) {
        const std::string name = "Set" + std::to_string(++m_sets);
        WriteAsset("animations/" + name + ".yaml", set);
        OpenScene("objects: {Figure: {" + NameOf(typeid(Player)) + ": {animations: " + name +
                  "}, EventLog: {}, children: {Body: {children: {Hand: {position: [1, 0, 0], scale: 2, MeshRenderer: "
                  "{}}}}}}}");
        return ComponentOn<Player>("Figure");
    }

    static SceneObject& Hand() { return ObjectNamed("Hand"); }
    static const std::string& Notes() { return ComponentOn<EventLog>("Figure").notes; }

private:
    int m_sets = 0;
};

TEST_F(AnimationTest, ClipsLieOnTopOfWhateverPoseOthersSet) {
    Animation& animation = Open<Animation>(R"(
clips:
  Lift:
    ease: Linear
    tracks:
      Hand: {position: {0: 0, 1: [0, 2, 0]}, scale: {0: 1, 1: 3}, alpha: {0: 1, 1: 0}, active: {0: true, 0.9: false}}
      Tail?: {scale: 2}
)");
    animation.Play();
    RunSeconds(0.5f);
    // Halfway, the clip's (0, 1, 0) is added to the Hand's own (1, 0, 0), and its scale of 2
    // combines with the Hand's own 2 to give 4.
    EXPECT_LT(Distance(Hand().LocalPosition(), Vec3(1, 1, 0)), 1e-3f);
    EXPECT_NEAR(Hand().LocalScale().x, 4, 1e-3f);
    EXPECT_NEAR(ComponentOn<MeshRenderer>("Hand").material.GetColor().a, 0.5f, 1e-3f);

    // Something else moves the Hand in mid-clip. The clip's final offset (0, 2, 0) must lie on the
    // new place, giving (5, 2, 0), and Stop must take away only the clip's share.
    Hand().SetLocalPosition({5, 0, 0});
    RunSeconds(1);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(Hand().LocalPosition(), Vec3(5, 2, 0));
    EXPECT_FALSE(Hand().IsActive());

    animation.Stop();
    EXPECT_EQ(Hand().LocalPosition(), Vec3(5, 0, 0));
    EXPECT_EQ(Hand().LocalScale(), Vec3(2));
    EXPECT_TRUE(Hand().IsActive());
}

TEST_F(AnimationTest, EventsFireOnceEachAcrossQueuesLoopsAndSpeeds) {
    Animation& animation = Open<Animation>(R"yaml(
clips:
  Once: {events: {0: Note(a), 0.5: Note(b)}}
  Round: {loop: true, length: 1, events: {0: Note(c), 0.99: Note(d)}}
  Fatal: {events: {0: [Vanish, Note(x)]}}
)yaml");
    animation.SetSpeed("Round", 2);
    animation.PlayQueued("Once");
    animation.PlayQueued("Round");
    // Once ends with its last event at 0.5 seconds. Round at double speed then takes half a second
    // a loop, so the remaining 1.25 seconds hold two full loops and the start of a third: ab, cd,
    // cd, c.
    RunSeconds(1.75f);
    EXPECT_EQ(Notes(), "abcdcdc");

    // Vanish destroys the figure while another event of the same moment still waits behind it, and
    // the player must survive that.
    animation.Play("Fatal");
    RunFrames(2);
    EXPECT_FALSE(Scene::Find("Figure"));
}

TEST_F(AnimationTest, EveryEaseRunsFromStartToEnd) {
    // The loop ends at the first value without a name, so new eases are covered as long as the
    // enum counts up from 0 without gaps.
    for (int index = 0; !EnumName(static_cast<Ease>(index)).empty(); ++index) {
        EXPECT_NEAR(Eased(static_cast<Ease>(index), 0), 0, 1e-5f) << index;
        EXPECT_NEAR(Eased(static_cast<Ease>(index), 1), 1, 1e-5f) << index;
    }
}

// Idle comes first and is the state the animator starts in. Transitions without a from apply in
// any state, and the Dizzy rule stands before the Wave rule, so a stun wins when both hold.
constexpr const char* kFigure = R"yaml(
parameters: {Speed: Float, Stun: Bool, selected: Trigger}
clips:
  Idle: {}
  Run: {tracks: {Hand: {position: [0, 0, 1]}}}
  Wave: {length: 0.5, events: {0: Note(w)}}
  Dizzy: {}
transitions:
  - {to: Dizzy, when: Stun}
  - {to: Wave, when: selected}
  - {from: [Wave, Dizzy], to: Idle, when: [end, not Stun]}
  - {from: Idle, to: Run, when: Speed > 0.5, fade: 1}
  - {from: Run, to: Idle, when: Speed < 0.5}
)yaml";

TEST_F(AnimationTest, AnAnimatorFollowsItsRules) {
    Animator& animator = Open<Animator>(kFigure);
    const auto stateAfter = [&](float seconds) {
        RunSeconds(seconds);
        return animator.StateName();
    };
    animator.SetTrigger("selected");
    EXPECT_EQ(stateAfter(0.4f), "Wave");
    // The trigger restarts a Wave already running. Without that the clip would end at 0.5 seconds;
    // restarted at 0.4 it ends at 0.9, so it still shows at 0.8 and is gone by 1.1.
    animator.SetTrigger("selected");
    EXPECT_EQ(stateAfter(0.4f), "Wave");
    EXPECT_EQ(stateAfter(0.3f), "Idle");

    animator.SetBool("Stun", true);
    // This trigger loses to the stun and must not stay pending: the notes checked below hold two
    // waves, not three.
    animator.SetTrigger("selected");
    EXPECT_EQ(stateAfter(1), "Dizzy");
    animator.SetBool("Stun", false);
    animator.SetFloat("Speed", 3);
    EXPECT_EQ(stateAfter(0.1f), "Run");
    EXPECT_EQ(Notes(), "ww");

    // Switching the object off and on starts the machine afresh. No frame runs before the check,
    // so Speed, still at 3, has had no chance to lead on to Run.
    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    EXPECT_EQ(animator.StateName(), "Idle");

    animator.SetBool("Swim", true);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Swim")));
}

TEST_F(AnimationTest, AnAnimatorPosesAndFadesOnlyForFramesThatAreDrawn) {
    Open<Animator>(kFigure).SetFloat("Speed", 3);
    RunSeconds(0.5f);
    // Nothing has been drawn yet, so the pose is untouched although the state has moved on. The
    // capture applies it: half of the one-second fade to Run's z of 1 gives 0.5.
    EXPECT_EQ(Hand().LocalPosition().z, 0);
    Drawing::Capture();
    EXPECT_NEAR(Hand().LocalPosition().z, 0.5f, 1e-3f);
}

TEST_F(AnimationTest, MistakesNameTheFileAndTheWord) {
    const std::pair<const char*, const char*> cases[] = {
        {"clips: {A: {tracks: {Foot: {scale: 2}}}}", "Foot"},
        {"clips: {A: {tracks: {Hand: {glow: 2}}}}", "glow"},
        {"clips: {A: {tracks: {Hand: {scale: {1 Wobbly: 2}}}}}", "Wobbly"},
        {"clips: {A: {events: {0: Sing}}}", "Sing"},
        {"{clips: {A: {}}, transitions: [{to: B, when: end}]}", "B"},
        {"{clips: {A: {}}, transitions: [{to: A, when: Tired}]}", "Tired"},
    };
    for (const auto& [set, word] : cases) {
        Open<Animator>(set);
        RunFrames(2);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".yaml:1"), HasSubstr(word))));
    }
}

}  // namespace
}  // namespace smudgery
