#include "engine/core/RealTime.h"

#include <signal.h>

#include <array>

#include "support/EngineTest.h"

namespace smudgery {
namespace {

constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP};

/// Puts back what the test runner had for each signal.
class RealTimeTest : public EngineTest {
protected:
    RealTimeTest() {
        for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], nullptr, &m_before[i]);
    }
    ~RealTimeTest() override {
        for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &m_before[i], nullptr);
    }

private:
    std::array<struct sigaction, kSignals.size()> m_before{};
};

TEST_F(RealTimeTest, AClosedTerminalAsksToQuitHoweverOftenItHangsUp) {
    QuitOnSignals();
    EXPECT_FALSE(Engine::QuitRequested());
    // The shell passes the hangup on, then the kernel sends its own as the shell exits: the quit must still run.
    raise(SIGHUP);
    EXPECT_TRUE(Engine::QuitRequested());
    raise(SIGHUP);
    EXPECT_TRUE(Engine::QuitRequested());
}

TEST_F(RealTimeTest, AGameStartedToOutliveItsTerminalOutlivesIt) {
    signal(SIGHUP, SIG_IGN);  // As nohup starts it.
    QuitOnSignals();
    raise(SIGHUP);
    EXPECT_FALSE(Engine::QuitRequested());
}

}  // namespace
}  // namespace smudgery
