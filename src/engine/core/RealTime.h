#pragma once

#include <functional>

namespace smudgery {

class Engine;

/// Makes SIGINT and SIGTERM ask the engine to quit. A second one ends the process at once.
void QuitOnSignals();

/// Runs frames at the target frame rate until the engine is asked to quit, and calls `betweenFrames` after each.
void RunInRealTime(Engine& engine, const std::function<void()>& betweenFrames);

}  // namespace smudgery
