/*
 * Collects timings frame by frame and sums them up in Lap. RunFrames calls FrameStarted and
 * FrameEnded around the work of a frame, and the window's callback calls FrameShown. Frames wait
 * in m_unshown, oldest first, so that a picture is matched with the start of its own frame. Lap
 * takes the collected values away, so the next lap starts empty.
 */
#include "Stopwatch.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "Playthrough.h"
#include "Report.h"

namespace smudgery {
namespace {

using Milliseconds = std::chrono::duration<float, std::milli>;

/// A line of the kernel's status of this process, such as "VmRSS:".
double Megabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The number after the key is in kB: 204800 gives 200. Without the file or the key the
        // result is 0.
        if (double kilobytes; word == key && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

/// Sorts `values` and returns the one at `rank` percent of the way up.
float Percentile(std::vector<float>& values, size_t rank) {
    std::ranges::sort(values);
    // The division rounds down: of 10 values, rank 50 gives index 9 * 50 / 100 = 4, the fifth
    // smallest. Rank 0 is the smallest and rank 100 the largest.
    return values.empty() ? 0 : values[(values.size() - 1) * rank / 100];
}

int Changes(const std::vector<float>& values) {
    int changes = 0;
    for (size_t i = 1; i < values.size(); ++i) changes += values[i] != values[i - 1];
    return changes;
}

}  // namespace

void Stopwatch::FrameStarted() {
    const Clock::time_point now = Clock::now();
    if (std::exchange(m_anyFrame, true)) {
        // The first frame has no predecessor to measure from. Counting at least 1 ms avoids a
        // division by zero and limits the rate to 1000.
        m_framesPerSecond.push_back(1000 / std::max(Milliseconds(now - m_frameStart).count(), 1.0f));
    }
    // Must come before m_frameStart moves on, as the wait is measured from the previous start.
    m_unshown.push_back({now, now - m_frameStart});
    m_frameStart = now;
}

void Stopwatch::FrameEnded(float sceneScale) {
    const Clock::time_point now = Clock::now();
    // RunFrames sleeps before FrameStarted, so pacing doesn't count here, though it does in the
    // frame rates.
    m_frameMilliseconds.push_back(Milliseconds(now - m_frameStart).count());
    m_sceneScales.push_back(sceneScale);
    // Without a window nothing is shown, and the frame times alone are told.
    if (m_unshown.size() > 2) m_unshown.pop_front();
}

void Stopwatch::FrameShown() {
    if (m_unshown.empty()) return;
    const Started frame = m_unshown.front();
    m_unshown.pop_front();
    // The shown frame is already out of the queue, so whatever is left started after it.
    m_shownLate += !m_unshown.empty();  // The next frame has started.
    const float share = std::uniform_real_distribution<float>(0, 1)(m_pressTimes);
    // The press is placed at a random point in the wait before the frame. With a wait of 33 ms, a
    // share of 0.5 and a picture 20 ms after the start, the delay is 36.5 ms.
    m_pressToPicture.push_back(Milliseconds(Clock::now() - frame.at + share * frame.wait).count());
}

std::string Stopwatch::Lap() {
    std::vector<float> frames = std::exchange(m_frameMilliseconds, {});
    const std::vector<float> scales = std::exchange(m_sceneScales, {});
    // Percentile sorts in place, but Changes needs the scales in the order of the frames, hence
    // the copy.
    std::vector<float> sortedScales = scales;
    std::vector<float> rates = std::exchange(m_framesPerSecond, {});
    std::vector<float> delays = std::exchange(m_pressToPicture, {});
    const Clock::time_point now = Clock::now();
    const double realSeconds = std::chrono::duration<double>(now - std::exchange(m_lapStart, now)).count();
    nlohmann::ordered_json lap = {
        {"gameSeconds", Rounded(static_cast<double>(frames.size()) / Playthrough::kFramesPerSecond)},
        {"realSeconds", Rounded(realSeconds)},
        {"medianFrameMs", Rounded(Percentile(frames, 50))},
        {"p99FrameMs", Rounded(Percentile(frames, 99))},
        {"longestFrameMs", Rounded(Percentile(frames, 100))},
        {"memoryMB", Rounded(Megabytes("VmRSS:"))},
        {"peakMemoryMB", Rounded(Megabytes("VmHWM:"))},
    };
    // These keys appear only when a frame was shown in this lap, which also keeps the division by
    // the number of delays from being one by zero.
    if (!delays.empty()) {
        const double minutes = static_cast<double>(scales.size()) / Playthrough::kFramesPerSecond / 60;
        lap["medianFps"] = Rounded(Percentile(rates, 50));
        lap["p5Fps"] = Rounded(Percentile(rates, 5));
        lap["medianSceneScale"] = Rounded(Percentile(sortedScales, 50));
        lap["lowestSceneScale"] = Rounded(Percentile(sortedScales, 0));
        // 3 changes in 900 frames, which is half a minute, make 6 a minute. The minimum covers a
        // lap in which no frame ended.
        lap["sceneScaleChangesPerMinute"] = Rounded(Changes(scales) / std::max(minutes, 1e-9));
        lap["shownAFrameLate"] = Rounded(static_cast<double>(std::exchange(m_shownLate, 0)) / delays.size());
        lap["medianPressToPictureMs"] = Rounded(Percentile(delays, 50));
        lap["p90PressToPictureMs"] = Rounded(Percentile(delays, 90));
    }
    return lap.dump();
}

}  // namespace smudgery
