/*
 * Runs the engine in steps of 1/30 s of game time. RunSeconds and RunUntil both come down to
 * RunFrames, which puts the stopwatch, the match watcher and the caller's callback around each
 * engine frame.
 */
#include "Playthrough.h"

#include <fmt/core.h>

#include <stdexcept>
#include <thread>

#include "engine/core/Service.h"
#include "engine/render/Window.h"

namespace smudgery {

constexpr int kPatienceSeconds = 300;

void Playthrough::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        if (Engine::QuitRequested()) throw std::runtime_error("the game was asked to quit");
        if (paced) {
            // As the game's own loop: a late frame is not made up for.
            m_due = std::max(m_due + std::chrono::duration_cast<Stopwatch::Clock::duration>(
                                         std::chrono::duration<double>(1.0 / kFramesPerSecond)),
                             Stopwatch::Clock::now());
            std::this_thread::sleep_until(m_due);
        }
        stopwatch.FrameStarted();
        m_engine.RunFrame(1.0f / kFramesPerSecond);
        // The watcher goes first, as the callback may throw. The callback's work, such as
        // capturing a drawing, still counts towards the frame's time.
        match.Watch();
        m_afterFrame();
        const Window* window = FindService<Window>();
        stopwatch.FrameEnded(window ? window->SceneScale() : 1);
    }
}

void Playthrough::RunSeconds(double seconds) {
    constexpr double kRoundingSlack = 1e-6;
    // Part of a frame counts as a whole one: 0.5 s is 15 frames, 0.51 s is 15.3 and thus 16. The
    // slack keeps a product a hair above 15 from becoming 16.
    RunFrames(static_cast<int>(std::ceil(seconds * kFramesPerSecond - kRoundingSlack)));
}

void Playthrough::RunUntil(const std::string& claim, const std::function<bool()>& holds) {
    for (int frame = 0; !holds(); ++frame) {
        // That is 9000 frames of game time, however long they really take. A claim that holds from
        // the start runs none.
        if (frame == kPatienceSeconds * kFramesPerSecond) {
            throw std::runtime_error(fmt::format("waited {} s in vain until {}", kPatienceSeconds, claim));
        }
        RunFrames(1);
    }
}

}  // namespace smudgery
