#pragma once

#include <functional>

namespace smudgery {

class Engine;

/// Makes SIGINT, SIGTERM and SIGHUP (the terminal closed) ask the engine to quit, as closing the window does. A second
/// one ends the process at once.
void QuitOnSignals();

/// Runs frames at the target frame rate until the engine is asked to quit, and calls `betweenFrames` after each.
void RunInRealTime(Engine& engine, const std::function<void()>& betweenFrames);

}  // namespace smudgery
