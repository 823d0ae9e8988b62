#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

/// The game's debug facade: its assertion raises an error, and its log messages are dropped.
namespace smudgery::Debug {

bool isDebugBuild();

/// Throws std::logic_error when the condition is false.
void Assert(bool condition);

void Log(const auto&...) {}
void LogWarning(const auto&...) {}
void LogError(const auto&...) {}
void LogFormat(const auto&...) {}
void LogWarningFormat(const auto&...) {}
void LogErrorFormat(const auto&...) {}
void LogException(const auto&...) {}

// The rest acts in debug builds only.

/// Pauses the game.
void Break();
inline void DebugBreak() { Break(); }

/// Shows a line in the world for so many seconds, or for one frame.
void DrawLine(const Vec3& start, const Vec3& end, const Color& color = kWhite, float duration = 0);
inline void DrawRay(const Vec3& start, const Vec3& direction, const Color& color = kWhite, float duration = 0) {
    DrawLine(start, start + direction, color, duration);
}

}  // namespace smudgery::Debug
