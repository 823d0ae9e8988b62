#pragma once

#include <functional>

namespace smudgery {

class Engine;

/// Makes SIGINT, SIGTERM and SIGHUP (the terminal closed) ask the engine to quit, as closing the window does. A second
/// SIGINT or SIGTERM ends the process at once; every SIGHUP only asks, and one ignored from the start stays ignored.
void QuitOnSignals();

/// Runs frames at the target frame rate until the engine is asked to quit, and calls `betweenFrames` after each.
void RunInRealTime(Engine& engine, const std::function<void()>& betweenFrames);

}  // namespace smudgery
