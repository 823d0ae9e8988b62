/*
 * Tests small interface pieces on canvases that are written inline as text. Each test opens its
 * own canvas, lets frames or seconds pass, and reads positions, scales, colours or event counts.
 * The delays and sizes in the canvas text belong to the numbers expected below it, so they have to
 * be changed together.
 */
#include "engine/ui/Image.h"
#include "engine/ui/UiTest.h"
#include "frontend/hud/CutBar.h"
#include "frontend/hud/GrassUI.h"
#include "frontend/widgets/DragDetect.h"

namespace smudgery {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, ACutBarKeepsOnlyItsLatestMarksAndEasesToItsValue) {
    OpenCanvas(R"(
      Bar:
        CutBar: {m_loadingImage: Fill, m_cut: Cut}
        children:
          Fill: {RectTransform: {position: [50, 0], size: [400, 20]}, Image: {}}
          Cut: {active: false, RectTransform: {size: 4}})");
    CutBar& bar = ComponentOn<CutBar>("Bar");
    const auto marksOf = [&](int segments) {
        bar.Setup(segments);
        RunFrames();
        std::vector<float> places;
        // Fill and Cut are the first two children, so the marks begin at index 2.
        for (int i = 2; i < bar.Object().ChildCount(); ++i) {
            places.push_back(bar.Object().Child(i).Get<RectTransform>()->anchoredPosition().x);
        }
        return places;
    };
    EXPECT_THAT(marksOf(2), ElementsAre(50));
    EXPECT_THAT(marksOf(1), IsEmpty());
    // The bar is 400 wide around x = 50 and so runs from -150 to 250. Four segments of 100 put
    // marks at -50, 50 and 150, and marks from the earlier setups must be gone.
    EXPECT_THAT(marksOf(4), ElementsAre(-50, 50, 150));

    const Image& fill = ComponentOn<Image>("Fill");
    EXPECT_EQ(fill.color(), kGreen);
    bar.SetValue(1);
    RunFrames();
    EXPECT_NEAR(fill.fillAmount(), 0.75f, 0.001f);
    EXPECT_NE(fill.color(), kGreen);
}

TEST_F(WidgetsTest, AChargeDropWaitsThenLandsOnItsTargetAndIsGone) {
    OpenCanvas("      Drop: {RectTransform: {size: 20}, GrassUI: {}}");
    // The reference turns empty once the object is destroyed, which ends the loop below and is
    // what the test checks.
    const Ref<SceneObject> drop = ObjectNamed("Drop");
    const Vec3 start = drop->Position();
    drop->Get<GrassUI>()->StartAnimation({100, 50, 0});
    RunSeconds(0.25f);
    EXPECT_EQ(drop->Position(), start);

    Vec3 lastSeen;
    // The position is read before each frame runs, so after the loop it is the last one before the
    // drop vanished.
    for (int frame = 0; frame < 70 && drop; ++frame, RunFrames()) lastSeen = drop->Position();
    EXPECT_FALSE(drop);
    EXPECT_LT(Distance(lastSeen, Vec3(100, 50, 0)), 0.01f);
}

TEST_F(WidgetsTest, APopUpStartsOverEachTimeItShows) {
    OpenCanvas("      Pop: {active: false, ScaleUpOnEnable: {m_duration: 1, m_overshoot: true}}");
    SceneObject& pop = ObjectNamed("Pop");
    // The second showing interrupts the first after 20 frames, so the scale has to return to 0
    // even from the middle of an animation.
    for (int showing = 0; showing < 2; ++showing) {
        pop.SetActive(false);
        pop.SetActive(true);
        EXPECT_EQ(pop.LocalScale().x, 0);
        RunFrames(20);
        // The scale is well above 1 here because of the overshoot; 12 more frames bring it to
        // exactly 1.
        EXPECT_NEAR(pop.LocalScale().x, 1.41f, 0.02f);
    }
    RunFrames(12);
    EXPECT_EQ(pop.LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, AShineWaitsBeforeEachSweep) {
    OpenCanvas("      Shine: {RectTransform: {}, ButtonShineMotion: {m_startPos: [100, 0], m_endPos: [400, 0]}}");
    // Samples fall at 0.5, 1.5, 2.5 and 3.5 seconds. The shine has not yet left 0 at the first, is
    // halfway between 100 and 400 at the second, rests at the end at the third, and is halfway
    // through its next sweep at the fourth.
    for (const float expected : {0.0f, 250.0f, 400.0f, 250.0f}) {
        RunSeconds(0.5f);
        EXPECT_NEAR(ComponentOn<RectTransform>("Shine").anchoredPosition().x, expected, 25);
        RunSeconds(0.5f);
    }
}

TEST_F(WidgetsTest, AnEmptyGraphicTellsOfDragsButNotOfTaps) {
    OpenCanvas("      Pad: {RectTransform: {size: 400}, EmptyGraphic: {}, DragDetect: {}}");
    DragDetect& pad = ComponentOn<DragDetect>("Pad");
    int drags = 0;
    pad.onBeginDragEvent.Connect(pad, [&] { ++drags; });
    Tap(MiddleOf("Pad"));
    EXPECT_EQ(drags, 0);
    Touch(Kind::PointerDown, MiddleOf("Pad"));
    // Both moves belong to one touch, so the beginning of the drag is told once.
    for (const float shift : {60.0f, 120.0f}) Touch(Kind::PointerMove, MiddleOf("Pad") + shift);
    EXPECT_EQ(drags, 1);
}

}  // namespace
}  // namespace smudgery
