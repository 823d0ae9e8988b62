#pragma once

#include "engine/math/Math.h"
#include "engine/render/gpu/GpuObject.h"

// What the off-screen pictures share: their buffers, the check that they can be drawn into, and copying one onto
// another.

namespace smudgery {

/// Gives the bound framebuffer's attachment a renderbuffer of that format and size, with that many samples to a pixel
/// (0 for one).
void AttachRenderbuffer(const GpuObject& renderbuffer, unsigned attachment, unsigned format, Vec2i size,
                        int samples = 0);

/// Throws when the bound framebuffer, of that size, can't be drawn into.
void RequireDrawable(Vec2i size);

/// Copies the colour of one framebuffer over all of another; where the sizes differ, `filter` says how its pixels are
/// stretched.
void CopyColor(unsigned from, Vec2i fromSize, unsigned to, Vec2i toSize, unsigned filter);

}  // namespace smudgery
