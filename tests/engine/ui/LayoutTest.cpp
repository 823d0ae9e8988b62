/*
 * Opens small canvases written as YAML, or builds a TextLayout directly, and compares the
 * resulting rectangles, lines and pixels with numbers worked out by hand. Screen positions grow
 * rightward and upward from the bottom-left corner. Where the screen size or an object's
 * visibility changes, frames must run before the rectangles are read again.
 */
#include "engine/render/Drawing.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/draw/TextLayout.h"

namespace smudgery {
namespace {

using LayoutTest = UiTest;
using testing::ElementsAre;

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsThroughEveryShapeOfScreen) {
    OpenCanvas(R"(
      Corner: {RectTransform: {anchor: top-right, inset: 20, size: [200, 100], upright: {anchor: bottom, scale: 2}}}
      Group:
        children:
          Bar: {RectTransform: {anchor: stretch-bottom, inset: [10, 0, 30, 40], size: 60}}
)");
    // Insets count inward from the anchored edges: 1920 - 20 - 200 = 1700 and 1080 - 20 - 100 =
    // 960. The bar's insets run left, top, right, bottom, so its width is 1920 - 10 - 30 = 1880.
    EXPECT_THAT(ScreenRectOf("Corner"), IsRect(1700, 960, 200, 100));
    EXPECT_THAT(ScreenRectOf("Bar"), IsRect(10, 40, 1880, 60));

    Screen::SetSize({540, 1200});
    RunFrames();
    // A canvas unit is now half a pixel and the upright block applies: the width is 200 * 2 * 0.5
    // = 200, centred at (540 - 200) / 2 = 170.
    EXPECT_THAT(ScreenRectOf("Corner"), IsRect(170, 10, 200, 100));
    EXPECT_THAT(ScreenRectOf("Bar"), IsRect(5, 20, 520, 30));

    Screen::SetSize({2400, 1080});
    RunFrames();
    EXPECT_THAT(ScreenRectOf("Corner"), IsRect(2180, 960, 200, 100));
}

TEST_F(LayoutTest, MovingTheObjectMovesTheRectangleAndCopiesKeepIt) {
    OpenCanvas("      Marker: {RectTransform: {anchor: bottom-left, position: [5, 5], size: 10}}");
    SceneObject& marker = ObjectNamed("Marker");
    marker.SetPosition({300, 200, 0});
    EXPECT_EQ(marker.Get<RectTransform>()->anchoredPosition(), Vec2(300, 200));

    const Ref<RectTransform> copy = marker.Instantiate(marker.Parent()).Get<RectTransform>();
    // Resizing forces a new layout, which would send the copy to 5, 5 if it had kept the authored
    // position.
    Screen::SetSize({2400, 1080});
    RunFrames();
    EXPECT_THAT(copy->ScreenRect(), IsRect(300, 200, 10, 10));
}

TEST_F(LayoutTest, WideningAStretchedRectangleKeepsItsLeftEdgeAndCarriesItsChildren) {
    OpenCanvas(R"(
      Road:
        RectTransform: {anchor: stretch}
        children: {End: {RectTransform: {anchor: right, size: 10}}}
)");
    ComponentOn<RectTransform>("Road").SetOffsetMax({1000, 0});
    EXPECT_THAT(ScreenRectOf("Road"), IsRect(0, 0, 2920, 1080));
    EXPECT_THAT(ScreenRectOf("End"), IsRect(2910, 535, 10, 10));
}

TEST_F(LayoutTest, AGridSkipsHiddenChildrenAndFitsItsContent) {
    OpenCanvas(R"(
      Grid:
        RectTransform: {anchor: top-left}
        LayoutGroup: {wrap: 2, spacing: 10, padding: 5, align: top-left, fit: true}
        children:
          A: {RectTransform: {size: 100}}
          B: {RectTransform: {size: 100}}
          C: {RectTransform: {size: [50, 20]}}
)");
    // The width is 5 + 100 + 10 + 100 + 5 = 220, the height 5 + 100 + 10 + 20 + 5 = 140.
    EXPECT_THAT(ScreenRectOf("Grid"), IsRect(0, 940, 220, 140));
    EXPECT_THAT(ScreenRectOf("C"), IsRect(5, 945, 50, 20));

    ObjectNamed("B").SetActive(false);
    RunFrames();
    // With B hidden, C moves up into the second cell: x is 5 + 100 + 10 = 115 and y is 1080 - 5 -
    // 20 = 1055.
    EXPECT_THAT(ScreenRectOf("C"), IsRect(115, 1055, 50, 20));
}

TEST_F(LayoutTest, TextWrapsAtSpacesAndShrinksBeforeItSplitsAWord) {
    EXPECT_THAT(TextLayout({"paint the\n\nground", 40, {140, 0}, true, false}).Lines(),
                ElementsAre("paint", "the", "", "ground"));
    EXPECT_GT(TextLayout({"Smudgery", 40, {100, 0}, true, false}).Lines().size(), 1u);

    // The last flag allows shrinking, so the word that was split above stays whole. The stray byte
    // is not valid UTF-8 and must not upset the layout.
    const TextLayout shrunk({"Smudgery \xFF", 40, {100, 0}, true, true});
    EXPECT_EQ(shrunk.Lines().front(), "Smudgery");
    EXPECT_LE(shrunk.Extent().x, 100);

    EXPECT_EQ(TextLayout({std::string(1'000'000, 'W'), 40}).Lines().front().size(), TextLayout::kMostBytes);
}

TEST_F(LayoutTest, FillsMasksGroupsAndGlyphsShowOnlyWhereTheyShould) {
    OpenCanvas(R"(
      Back: {Image: {color: black}}
      Clock: {RectTransform: {size: 200}, Image: {radius: 100, fill: 0.625, fillDirection: clockwise}}
      Mask:
        RectTransform: {anchor: bottom-left, size: 100}
        RectMask: {}
        CanvasGroup: {alpha: 0.5}
        children: {Large: {RectTransform: {size: 400}, Image: {}}}
      Letter: {RectTransform: {position: [500, 0]}, Text: {text: I, size: 300}}
      Missing: {RectTransform: {position: [-500, 0]}, Text: {text: 漢, size: 300, outline: 0}}
)");
    const Picture picture = Drawing::Capture();
    // The clock is lit for 0.625 * 360 = 225 degrees from the top: 940, 470 lies at about 196 and
    // is lit, 890, 520 at about 254 and is dark. The last two probes expect a missing glyph to be
    // a hollow box.
    const struct {
        int x, y;
        float light;
    } probes[] = {{1010, 590, 1}, {1010, 490, 1}, {940, 470, 1},  {890, 520, 0},  {910, 590, 0}, {1050, 630, 0},
                  {50, 50, 0.5f}, {110, 50, 0},   {1460, 540, 1}, {1560, 540, 0}, {460, 540, 0}, {398, 540, 1}};
    for (const auto& probe : probes)
        EXPECT_NEAR(picture.At(probe.x, probe.y).r, probe.light, 0.02f) << probe.x << ", " << probe.y;
}

}  // namespace
}  // namespace smudgery
