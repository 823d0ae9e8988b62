#pragma once

#include <cstdint>

/// The run's clocks, in seconds.
namespace smudgery::Time {

inline constexpr float kPhysicsStep = 1.0f / 60;
inline constexpr float kLongestFrame = 0.1f;

/// Scaled time since the previous frame; kPhysicsStep inside a physics step.
float Delta();
float UnscaledDelta();
/// Scaled time since start-up, as of the start of this frame.
float Now();
float SinceSceneLoad();
/// Time since start-up that goes on through pauses and ignores the scale.
float Real();
int FrameCount();

float Scale();
void SetScale(float scale);

/// The wall clock: seconds since 1970-01-01 00:00 UTC.
double Unix();
inline int64_t UnixSeconds() { return static_cast<int64_t>(Unix()); }

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace smudgery::Time
