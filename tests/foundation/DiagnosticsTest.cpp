/*
 * Covers three debugging aids: the logger's line format, the on-screen console and the frame rate
 * counter. The console test drives the real input path by tapping and pressing keys, then reads
 * back the text in view. It builds up state from step to step, so its checks depend on their
 * order.
 */
#include "engine/core/Time.h"
#include "engine/ui/UiTest.h"
#include "foundation/debug/FPSCounter.h"
#include "foundation/debug/KIVOLogger.h"
#include "foundation/debug/SimpleConsole.h"

namespace smudgery {
namespace {

using DiagnosticsTest = UiTest;
using testing::EndsWith;
using testing::StartsWith;

struct ConsoleHost : Component {
    // The console is drawn from this call, so it needs an active host in the scene.
    void OnFrame() override { SimpleConsole::Instance().OnGUI(0); }
};

struct Client {
    static void Connect(int /*port*/) { KIVO::KIVOLogger::LogError("Net", "lost"); }
};

TEST_F(DiagnosticsTest, OnlyErrorsNameTheirCaller) {
    Client::Connect(1);
    // One argument leaves no line at all, while the empty channel below just loses its angle
    // brackets.
    KIVO::KIVOLogger::LogError("no channel, no line");
    KIVO::KIVOLogger::LogWarn(std::nullopt, "slow");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("[E] <Net> lost {Client.Connect}"));
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("[W] slow"));
}

TEST_F(DiagnosticsTest, TheConsoleScrollsFiltersAndClears) {
    SimpleConsole& console = SimpleConsole::Instance();
    const auto shownAfterTap = [&](Vec2 point) {
        Tap(point);
        RunFrames(2);
        return console.ShownText();
    };
    const auto shownAfterKey = [&](Key key) {
        // The key is released as well, so that a second press of the same key counts as new.
        for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
            Post({.kind = kind, .key = key});
            RunFrames(2);
        }
        return console.ShownText();
    };
    console.debugActive = true;
    SceneObject::Create("Console").Add<ConsoleHost>();
    for (int i = 0; i < 100; ++i) console.Log(fmt::format("line {}", i));
    KIVO::KIVOLogger::LogInfo("Net", "[Net] two\nlines");
    RunFrames();
    EXPECT_THAT(console.ShownText(), EndsWith("line 99\n[Net] two\nlines\n"));

    // Scrolling goes by displayed lines, not by entries: one step up hides the second half of the
    // last message.
    EXPECT_THAT(shownAfterKey(Key::Up), EndsWith("[Net] two\n"));
    EXPECT_THAT(shownAfterTap({1820, 1040}), StartsWith("line 0\n"));  // TOP
    EXPECT_THAT(shownAfterKey(Key::Down), StartsWith("line 1\n"));
    EXPECT_THAT(shownAfterTap({1820, 40}), EndsWith("lines\n"));  // BOTTOM
    shownAfterTap({1300, 1040});                                  // CHANNELS
    // This tap picks the channel from the opened list, which leaves its single entry in view.
    EXPECT_EQ(shownAfterTap({1500, 950}), "[Net] two\nlines\n");
    // The first press still leaves text showing; it takes the second to empty the view.
    EXPECT_NE(shownAfterKey(Key::Delete), "");
    EXPECT_EQ(shownAfterKey(Key::Delete), "");
}

TEST_F(DiagnosticsTest, TheFrameCounterAveragesOverItsRing) {
    Time::SetTargetFrameRate(30);
    auto& counter = SceneObject::Create("Counter").Add<FPSCounter>();
    counter.Init(20);
    counter.AddFrame(1.0f / 60);
    // The ring starts out filled with the target rate, and rates are averaged, not durations: (19
    // * 30 + 60) / 20 = 31.5.
    EXPECT_NEAR(counter.AverageSystemFPS, 31.5f, 1e-3);
    // Twenty frames replace the whole ring, so nothing of the earlier values remains in the
    // average.
    for (int i = 0; i < 20; ++i) counter.AddFrame(0.1f);
    EXPECT_NEAR(counter.AverageSystemFPS, 10, 1e-3);
    RunFrames();
    EXPECT_EQ(counter.Object().IsActive(), Engine::IsDebugBuild());
}

}  // namespace
}  // namespace smudgery
