#pragma once

#include "engine/math/Math.h"

/// The picture's size in pixels: the window's when one is shown, else whatever was set (1280x720 at first).
namespace smudgery::Screen {

Vec2i Size();
/// At least one pixel each way.
void SetSize(Vec2i size);

/// Keeps the display from going to sleep, or lets it again.
void KeepAwake(bool awake);

inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
inline bool IsPortrait() { return Height() > Width(); }

}  // namespace smudgery::Screen
