/*
 * Fixture and matcher for tests that lay out a canvas and touch it. The constructor fixes the
 * screen size, OpenCanvas builds the scene and runs frames so that rectangles are ready, and the
 * input helpers queue events that the following frames consume.
 */
#pragma once

#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace smudgery {

/// On this screen a canvas unit is a pixel.
class UiTest : public EngineTest {
protected:
    using Kind = InputEvent::Kind;

    UiTest() { Screen::SetSize({1920, 1080}); }

    /// `children` is a YAML map, indented by six.
    void OpenCanvas(const std::string& children) {
        // The six spaces place the map one level below the children key, which is indented by
        // four.
        OpenScene("objects:\n  Screen:\n    Canvas: {}\n    children:\n" + children);
        RunFrames();
    }

    static Rect ScreenRectOf(std::string_view name) { return ComponentOn<RectTransform>(name).ScreenRect(); }
    static Vec2 MiddleOf(std::string_view name) { return ScreenRectOf(name).Center(); }

    static void Post(InputEvent event) { Service<InputSystem>().Post(std::move(event)); }
    void Touch(Kind kind, Vec2 point, int finger = 0) {
        Post({kind, finger, point});
        RunFrames();
    }
    void Tap(Vec2 point) {
        // Down and up are handled in separate frames, as a real press would be.
        Touch(Kind::PointerDown, point);
        Touch(Kind::PointerUp, point);
    }
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.width << ", " << arg.height;
    // The tolerance covers the four differences together: 0.008 off in both x and y is about
    // 0.0113 and fails.
    return Distance(Vec4(arg.x, arg.y, arg.width, arg.height), Vec4(x, y, width, height)) < 0.01f;
}

}  // namespace smudgery
