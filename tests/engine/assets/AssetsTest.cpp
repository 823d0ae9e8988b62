/*
 * Loads scenes, templates and data assets from YAML text and checks the objects built from them
 * and the messages for mistakes. The components defined here cover what a schema can describe:
 * plain values, enums, references, nested lists, inherited fields, actions and handlers. The tests
 * write their files first and then open a scene or ask Assets for a template or data asset. Errors
 * pile up until TakeErrors collects them, so each check also fixes how many there may be.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Handler.h"
#include "support/EngineTest.h"

namespace smudgery {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The gap matters: reading a name as its position in the enum would turn STORMY into 1 instead of
// 3.
enum class Mood { CALM, STORMY = 3 };

// Used in two ways: nested in the list of a Buoy, and as a data asset of its own.
struct Mooring {
    static void Describe(Schema<Mooring>& schema) { schema.Field("to", &Mooring::to).Field("mood", &Mooring::mood); }

    Ref<SceneObject> to;
    Mood mood = Mood::CALM;
};

struct Floater : Component {
    static void Describe(Schema<Floater>& schema) {
        schema.Field("height", &Floater::height).Action("Raise", &Floater::Raise);
    }

    void Raise(float by) { height += by; }

    float height = 0;
};

// Takes over the fields and actions of Floater through Base, so height and Raise can be used on a
// Buoy.
struct Buoy : Floater {
    static void Describe(Schema<Buoy>& schema) {
        schema.Base<Floater>().Field("label", &Buoy::label).Field("other", &Buoy::other);
        schema.Field("moorings", &Buoy::moorings).Field("onRing", &Buoy::onRing).Action("Follow", &Buoy::Follow);
    }

    void Follow(Ref<Buoy> leader) { other = leader; }
    // Records what the reference led to at the moment of creation. An empty value means that there
    // was no other, that its label was empty, or that OnCreate has not run.
    void OnCreate() override { labelAtCreation = other ? other->label : ""; }

    std::string label;
    std::string labelAtCreation;
    Ref<Buoy> other;
    std::vector<Mooring> moorings;
    Handler onRing;
};

const Registration<Buoy> registration;

using AssetsTest = EngineTest;

TEST_F(AssetsTest, FilesBuildOnEachOther) {
    WriteAsset("templates/Buoy.yaml", R"(
params: {label: plain}
Buoy: {label: $label, height: 1}
children: {Bell: {}, Flag: {}})");
    WriteAsset("scenes/levels/Bay.yaml", R"(
objects:
  Bay:
    children:
      Red: {base: Buoy, with: {label: red}, Buoy: {other: Green}, children: {Flag: remove}}
      Green: {base: Buoy})");
    // The second key needs its #2 to differ from the first, but the suffix is not part of the
    // name: the object tagged Thick is called Fog.
    WriteAsset("scenes/rigs/Fog.yaml", "objects: {Fog: {}, Fog#2: {tag: Thick}}");
    OpenScene(R"(
base: levels/Bay
include: [rigs/Fog]
set:
  Red/Buoy: {height: 5}
  Green/Bell: {active: false})");

    const Buoy& red = ComponentOn<Buoy>("Red");
    // The values come from different layers: the label from the parameter given in Bay, the height
    // of 5 from the set block of the opened scene, over the 1 of the template.
    EXPECT_EQ(red.label, "red");
    EXPECT_EQ(red.height, 5);
    // Green is listed after Red, yet its label, the template's default, was already in place when
    // Red was created. So fields and references must be filled in before the first OnCreate.
    EXPECT_EQ(red.labelAtCreation, "plain");
    EXPECT_EQ(red.other->height, 1);
    EXPECT_EQ(red.Object().ChildCount(), 1);
    EXPECT_TRUE(Scene::Find("Red/Bell")->IsActive());
    EXPECT_FALSE(Scene::Find("Green/Bell")->IsActive());
    EXPECT_EQ(Scene::FindAllWithTag("Thick").at(0)->Name(), "Fog");
}

TEST_F(AssetsTest, ACopyRepointsOnlyTheReferencesInsideIt) {
    OpenScene(R"(
objects:
  Pier: {}
  Boat:
    Buoy:
      moorings: [{to: Pier, mood: STORMY}, {to: Dinghy}]
      onRing: [Dinghy.Raise(2), Dinghy.Follow(.), Dinghy.SetActive(false)]
    children: {Dinghy: {Buoy: {}}})");
    SceneObject& boat = ObjectNamed("Boat");
    const Buoy& copy = *boat.Instantiate(boat).Get<Buoy>();
    const Buoy& dinghy = *copy.Object().Child(0).Get<Buoy>();

    EXPECT_EQ(copy.Object().ChildCount(), 1);
    // Pier lies outside the copied object, so the copy shares it; Dinghy lies inside, so the copy
    // must point to its own.
    EXPECT_TRUE(copy.moorings[0].to == &ObjectNamed("Pier"));
    EXPECT_EQ(copy.moorings[0].mood, Mood::STORMY);
    EXPECT_TRUE(copy.moorings[1].to == &dinghy.Object());

    // The three actions reach the copy's Dinghy, with the dot in Follow standing for the copy
    // itself. The original Dinghy keeps its height of 0.
    copy.onRing.Invoke();
    EXPECT_EQ(dinghy.height, 2);
    EXPECT_TRUE(dinghy.other == &copy);
    EXPECT_FALSE(dinghy.Object().IsActive());
    EXPECT_EQ(boat.Child(0).Get<Buoy>()->height, 0);
}

TEST_F(AssetsTest, TemplatesAreReadableNeverCreatedAndMayReferToEachOther) {
    // The two templates refer to each other, so loading must cope with a circle of references. The
    // @ marks a template, where a bare name means an object.
    WriteAsset("templates/Sea/A.yaml", "Buoy: {label: a, other: '@Sea/B'}");
    WriteAsset("templates/Sea/B.yaml", "Buoy: {label: b, other: '@Sea/A'}");
    const Ref<SceneObject> a = Assets::Template("Sea/A");
    OpenScene("objects: {}");

    EXPECT_EQ(a->Get<Buoy>()->other->other->label, "a");
    // The template's other is set, so OnCreate would have left "b" here; the empty value proves it
    // never ran. The copy made below does get "b".
    EXPECT_EQ(a->Get<Buoy>()->labelAtCreation, "");
    const SceneObject& copy = a->Instantiate(kUp, {});
    EXPECT_EQ(copy.Name(), "A");
    EXPECT_EQ(copy.Get<Buoy>()->labelAtCreation, "b");
}

TEST_F(AssetsTest, AMistakeNamesItsFileLineAndWord) {
    WriteAsset("templates/Loop.yaml", "\n\nbase: Loop");
    // Each body is paired with a part of the message it must cause. The last one has an empty
    // word, which matches any text, so only its line is checked.
    const std::pair<const char*, const char*> mistakes[] = {
        {"Boy: {}", "'Boy'"},
        {"postion: 1", "'postion'"},
        {"layer: Sky", "'Sky'"},
        {"position: [1, 2]", "3 values"},
        {"Buoy: {hight: 1}", "'hight'"},
        {"Buoy: {height: tall}", "'tall'"},
        {"Buoy: {height: nan}", "'nan'"},
        {"Buoy: {height: -1e30}", "'-1e30' is not between"},
        {"Buoy: {height: 1, height: 2}", "'height'"},
        {"Buoy: {other: Nobody}", "'Nobody'"},
        {"Buoy: {other: '@Nothing'}", "'Nothing'"},
        {"Buoy: {moorings: [{mood: GLUM}]}", "'GLUM' is not one of CALM, STORMY"},
        {"Buoy: {onRing: .Sink}", "'Sink'"},
        {"Buoy: {onRing: .Raise}", "'Raise'"},
        {"base: Nothing", "'Nothing'"},
        {"base: Loop", "'Loop'"},
        {"with: {size: 1}", "'size'"},
        {"set: {Nobody: {}}", "'Nobody'"},
        {"Buoy: &loop [*loop]", "nested"},
        {"Buoy: {]", ""},
    };
    for (const auto& [body, word] : mistakes) {
        OpenScene(std::string("objects:\n  A:\n    ") + body);
        // One matcher means exactly one message for each mistake, with no errors following from
        // it.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".yaml:3: "), HasSubstr(word)))) << body;
    }
}

TEST_F(AssetsTest, AFileHoldsOneDocument) {
    // Markers that open and close the one document are no mistake.
    OpenScene("# Harbour\n---\nobjects: {Harbour: {}}\n...\n");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_NO_THROW(ObjectNamed("Harbour"));

    // A second is a mistake even when it is empty, and the file is refused whole, as for a key given twice.
    OpenScene("objects: {Bay: {}}\n---\n");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(".yaml:2: a second document begins here")));
    EXPECT_NO_THROW(ObjectNamed("Harbour")) << "the open scene stays";
}

TEST_F(AssetsTest, ARefusedNumberLeavesTheDefault) {
    // The four fail in different ways: two are not finite, 1e30 is a number beyond the permitted
    // range, and 3x only begins like one. The object is still created, with its default height.
    for (const std::string number : {"nan", "inf", "1e30", "3x"}) {
        OpenScene("objects: {A: {Buoy: {height: " + number + "}}}");
        EXPECT_EQ(ComponentOn<Buoy>("A").height, 0) << number;
        EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    }
}

TEST_F(AssetsTest, TemplatesThatMultiplyOrNestWithoutBoundAreCutShort) {
    // Deep is a chain of single children. Wide has two children at each level, so its object count
    // doubles every time.
    constexpr int kLevels = 120;
    for (int level = 0; level < kLevels; ++level) {
        WriteAsset(fmt::format("templates/Deep{}.yaml", level),
                   fmt::format("children: {{A: {{base: Deep{}}}}}", level + 1));
        WriteAsset(fmt::format("templates/Wide{}.yaml", level),
                   fmt::format("children: {{A: {{base: Wide{0}}}, B: {{base: Wide{0}}}}}", level + 1));
    }
    WriteAsset(fmt::format("templates/Deep{}.yaml", kLevels), "{}");
    // Ends the Wide chain at level 40, replacing the file written above. In full that would still
    // be about 2 to the power of 40 objects, so the count has to stop it, while Deep runs on for
    // 120 levels and meets the depth limit.
    WriteAsset("templates/Wide40.yaml", "{}");

    for (const auto& [base, words] : {std::pair("Deep0", "nested too deeply"), {"Wide0", "too many objects"}}) {
        OpenScene(fmt::format("objects: {{A: {{base: {}}}}}", base));
        // Cutting a build short may bring further messages, so it is enough that the expected one
        // is among them.
        EXPECT_THAT(TakeErrors(), testing::Contains(AllOf(HasSubstr(".yaml:1: "), HasSubstr(words))));
    }
}

TEST_F(AssetsTest, ABrokenDataAssetIsNullAndReportedOnce) {
    WriteAsset("data/Good.yaml", "mood: STORMY");
    WriteAsset("data/Bad.yaml", "base: Good\nmod: CALM");
    EXPECT_EQ(Assets::Require<Mooring>("Good").mood, Mood::STORMY);
    // Load answers a broken asset with null and Require throws, but the mistake is reported only
    // once for both requests.
    EXPECT_EQ(Assets::Load<Mooring>("Bad"), nullptr);
    EXPECT_THROW(Assets::Require<Mooring>("Bad"), AssetError);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("data/Bad.yaml:2")));
}

}  // namespace
}  // namespace smudgery
