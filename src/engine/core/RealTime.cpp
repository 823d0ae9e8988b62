#include "engine/core/RealTime.h"

#include <signal.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace smudgery {
namespace {

using Clock = std::chrono::steady_clock;

Clock::duration FrameLength() {
    return Clock::duration(std::chrono::seconds(1)) / std::max(Time::TargetFrameRate(), 1);
}

}  // namespace

void QuitOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { Engine::RequestQuit(); };
    action.sa_flags = SA_RESTART;
    // A hangup ignored from the start (under nohup, say) stays so, as the game was meant to outlive its terminal. A
    // closed terminal hangs up twice: its shell passes the hangup on, and the kernel sends another as the shell exits.
    // So a hangup only ever asks, and the second would otherwise cut the quit short.
    struct sigaction hangup {};
    if (sigaction(SIGHUP, nullptr, &hangup) != 0 || hangup.sa_handler != SIG_IGN) sigaction(SIGHUP, &action, nullptr);
    action.sa_flags |= SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

void RunInRealTime(Engine& engine, const std::function<void()>& betweenFrames) {
    Clock::time_point due = Clock::now();
    Clock::time_point previous = due - FrameLength();
    while (!Engine::QuitRequested()) {
        const Clock::time_point start = Clock::now();
        engine.RunFrame(std::chrono::duration<float>(start - std::exchange(previous, start)).count());
        betweenFrames();
        // Counting from when the frame was due keeps the rate exact, but a slow frame is not made up for.
        due = std::max(due + FrameLength(), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace smudgery
