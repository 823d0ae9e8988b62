#pragma once

// The engine's own view of the run. Nothing outside the engine core includes this.

#include <optional>

namespace smudgery {

struct Clocks {
    double game = 0;
    double sceneLoad = 0;
    /// Real time as frames and skips have added it up; used when the clocks are simulated.
    double simulatedReal = 0;
    std::optional<double> simulatedUnixStart;
    double steadyStart = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    int targetFrameRate = 30;
    bool inPhysicsStep = false;

    static Clocks& Current();
    static void Reset(std::optional<double> simulatedUnixStart);

    double Real() const;
};

/// Starts a run's log, without listeners, with the calling thread as its main thread.
void ResetLog(bool print);
/// Tells the listeners what other threads have logged.
void AnnounceQueuedLog();

}  // namespace smudgery
