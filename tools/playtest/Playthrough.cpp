#include "Playthrough.h"

#include <fmt/core.h>

#include <stdexcept>

namespace smudgery {

constexpr int kPatienceSeconds = 300;

void Playthrough::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        if (Engine::QuitRequested()) throw std::runtime_error("the game was asked to quit");
        m_engine.RunFrame(1.0f / kFramesPerSecond);
        match.Watch();
        m_afterFrame();
        stopwatch.FrameEnded();
    }
}

void Playthrough::RunSeconds(double seconds) {
    constexpr double kRoundingSlack = 1e-6;
    RunFrames(static_cast<int>(std::ceil(seconds * kFramesPerSecond - kRoundingSlack)));
}

void Playthrough::RunUntil(const std::string& claim, const std::function<bool()>& holds) {
    for (int frame = 0; !holds(); ++frame) {
        if (frame == kPatienceSeconds * kFramesPerSecond) {
            throw std::runtime_error(fmt::format("waited {} s in vain until {}", kPatienceSeconds, claim));
        }
        RunFrames(1);
    }
}

}  // namespace smudgery
