/*
 * Answers the time queries from one shared Clocks object, and nothing here moves that object
 * forward. Reset chooses between two modes: with a simulated start, Real and Unix read
 * simulatedReal and leave the system's clocks alone; without one they ask those clocks directly.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/RunState.h"

namespace smudgery {
namespace {

Clocks s_clocks;

template <class Clock>
double SecondsOn() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

Clocks& Clocks::Current() { return s_clocks; }

void Clocks::Reset(std::optional<double> simulatedUnixStart) {
    // Fields that aren't named here fall back to their defaults, so nothing carries over from
    // before the reset.
    s_clocks = {.simulatedUnixStart = simulatedUnixStart, .steadyStart = SecondsOn<std::chrono::steady_clock>()};
}

double Clocks::Real() const {
    return simulatedUnixStart ? simulatedReal : SecondsOn<std::chrono::steady_clock>() - steadyStart;
}

float Time::Delta() { return s_clocks.inPhysicsStep ? kPhysicsStep : s_clocks.delta; }
float Time::UnscaledDelta() { return s_clocks.unscaledDelta; }
float Time::Now() { return static_cast<float>(s_clocks.game); }
// Subtracts before narrowing to float, as rounding both times first would lose precision.
float Time::SinceSceneLoad() { return static_cast<float>(s_clocks.game - s_clocks.sceneLoad); }
float Time::Real() { return static_cast<float>(s_clocks.Real()); }
int Time::FrameCount() { return s_clocks.frame; }
float Time::Scale() { return s_clocks.scale; }
// Time can stand still but not run backwards.
void Time::SetScale(float scale) { s_clocks.scale = std::max(0.0f, scale); }

double Time::Unix() {
    return s_clocks.simulatedUnixStart ? *s_clocks.simulatedUnixStart + s_clocks.simulatedReal
                                       : SecondsOn<std::chrono::system_clock>();
}

int Time::TargetFrameRate() { return s_clocks.targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { s_clocks.targetFrameRate = std::max(1, framesPerSecond); }

}  // namespace smudgery
