#pragma once

#include <functional>
#include <string>

#include "Hands.h"
#include "MatchWatcher.h"
#include "Stopwatch.h"
#include "engine/core/Engine.h"

namespace smudgery {

/// One run of the game under a script. Every frame goes through RunFrames.
class Playthrough {
public:
    static constexpr int kFramesPerSecond = 30;

    /// `afterFrame` may throw to end the command that is running.
    Playthrough(EngineOptions options, std::function<void()> afterFrame)
        : m_engine(std::move(options)), m_afterFrame(std::move(afterFrame)) {}

    void RunFrames(int count);
    void RunSeconds(double seconds);
    /// Throws, with `claim`, when it doesn't come true in time.
    void RunUntil(const std::string& claim, const std::function<bool()>& holds);

    /// Whether frames start 1/30 s apart on the real clock, as the game's do, rather than as fast as they can.
    bool paced = false;
    Hands hands{*this};
    MatchWatcher match;
    Stopwatch stopwatch;

private:
    Engine m_engine;
    std::function<void()> m_afterFrame;
    Stopwatch::Clock::time_point m_due = Stopwatch::Clock::now();
};

}  // namespace smudgery
