#include "engine/core/Time.h"
#include "foundation/debug/FPSCounter.h"
#include "foundation/debug/KIVOLogger.h"
#include "foundation/debug/SimpleConsole.h"
#include "support/EngineTest.h"

namespace smudgery {
namespace {

using DiagnosticsTest = EngineTest;

struct Client {
    static void Connect(int /*port*/) { KIVO::KIVOLogger::LogError("Net", "lost"); }
};

TEST_F(DiagnosticsTest, OnlyErrorsNameTheirCaller) {
    Client::Connect(1);
    KIVO::KIVOLogger::LogError("no channel, no line");
    KIVO::KIVOLogger::LogWarn(std::nullopt, "slow");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("[E] <Net> lost {Client.Connect}"));
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("[W] slow"));
}

TEST_F(DiagnosticsTest, TheConsoleWrapsAndFollowsTheNewestLines) {
    SimpleConsole& console = SimpleConsole::Instance();
    console.debugActive = true;
    for (int i = 0; i < 100; ++i) console.Log(fmt::format("line {}", i));
    KIVO::KIVOLogger::LogInfo("Net", "[Net] two\nlines");
    console.OnGUI(100);
    EXPECT_THAT(console.ShownText(), testing::EndsWith("line 99\n[Net] two\nlines\n"));
    EXPECT_THAT(console.ShownText(), Not(testing::HasSubstr("line 50")));
}

TEST_F(DiagnosticsTest, TheFrameCounterAveragesOverItsRing) {
    Time::SetTargetFrameRate(30);
    auto& counter = SceneObject::Create("Counter").Add<FPSCounter>();
    counter.Init(20);
    counter.AddFrame(1.0f / 60);
    EXPECT_NEAR(counter.AverageSystemFPS, 31.5f, 1e-3);
    for (int i = 0; i < 20; ++i) counter.AddFrame(0.1f);
    EXPECT_NEAR(counter.AverageSystemFPS, 10, 1e-3);
    RunFrames();
    EXPECT_EQ(counter.Object().IsActive(), Engine::IsDebugBuild());
}

}  // namespace
}  // namespace smudgery
