#pragma once

#include <chrono>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace smudgery {

/// How long frames really take, and how much memory the run holds. In a window, also how often frames come, how finely
/// the scene is drawn, and how long a press waits until the picture shows it.
class Stopwatch {
public:
    using Clock = std::chrono::steady_clock;

    /// The frame's input is read right after this.
    void FrameStarted();
    void FrameEnded(float sceneScale);
    /// The oldest frame that has not been shown yet is on the display now.
    void FrameShown();
    /// One line of JSON about the frames since the last lap.
    std::string Lap();

private:
    struct Started {
        Clock::time_point at;
        /// Since the frame before started: a press in that time is read at this frame's start.
        Clock::duration wait;
    };

    Clock::time_point m_lapStart = Clock::now();
    Clock::time_point m_frameStart = m_lapStart;
    bool m_anyFrame = false;
    std::vector<float> m_frameMilliseconds;
    std::vector<float> m_framesPerSecond;
    std::vector<float> m_sceneScales;
    std::vector<float> m_pressToPicture;
    std::deque<Started> m_unshown;
    int m_shownLate = 0;
    /// Where in its wait before a frame a press falls; seeded, so that two runs of a build are told alike.
    std::mt19937 m_pressTimes{1};
};

}  // namespace smudgery
