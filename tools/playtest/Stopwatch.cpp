#include "Stopwatch.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <utility>

#include "Playthrough.h"
#include "Report.h"

namespace smudgery {
namespace {

/// A line of the kernel's status of this process, such as "VmRSS:".
double Megabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes; word == key && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

}  // namespace

void Stopwatch::FrameEnded() {
    const Clock::time_point now = Clock::now();
    m_frameMilliseconds.push_back(
        std::chrono::duration<float, std::milli>(now - std::exchange(m_frameStart, now)).count());
}

std::string Stopwatch::Lap() {
    std::vector<float> frames = std::exchange(m_frameMilliseconds, {});
    std::ranges::sort(frames);
    const auto percentile = [&](size_t rank) { return frames.empty() ? 0 : frames[(frames.size() - 1) * rank / 100]; };
    const nlohmann::ordered_json lap = {
        {"gameSeconds", Rounded(static_cast<double>(frames.size()) / Playthrough::kFramesPerSecond)},
        {"realSeconds", Rounded(std::accumulate(frames.begin(), frames.end(), 0.0) / 1000)},
        {"medianFrameMs", Rounded(percentile(50))},
        {"p99FrameMs", Rounded(percentile(99))},
        {"longestFrameMs", Rounded(percentile(100))},
        {"memoryMB", Rounded(Megabytes("VmRSS:"))},
        {"peakMemoryMB", Rounded(Megabytes("VmHWM:"))},
    };
    return lap.dump();
}

}  // namespace smudgery
