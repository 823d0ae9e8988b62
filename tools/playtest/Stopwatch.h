#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace smudgery {

/// How long frames really take, and how much memory the run holds.
class Stopwatch {
public:
    void FrameEnded();
    /// One line of JSON about the frames since the last lap.
    std::string Lap();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_frameStart = Clock::now();
    std::vector<float> m_frameMilliseconds;
};

}  // namespace smudgery
