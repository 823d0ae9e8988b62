#pragma once

#include "engine/render/Drawing.h"
#include "engine/render/gpu/GpuObject.h"

namespace smudgery {

/// An off-screen picture with several samples to a pixel.
class SmoothTarget {
public:
    explicit SmoothTarget(Vec2i size);

    Vec2i Size() const { return m_size; }
    unsigned Framebuffer() const { return m_sampled.framebuffer.Name(); }

    void CopyToWindow();
    Picture Read();

private:
    struct Surface {
        GpuObject framebuffer{GpuObject::Kind::Framebuffer};
        GpuObject color{GpuObject::Kind::Renderbuffer};
    };

    void Copy(unsigned from, unsigned to) const;

    Vec2i m_size;
    Surface m_sampled;
    GpuObject m_depth{GpuObject::Kind::Renderbuffer};
    /// Samples can only be averaged into a buffer of the very same format, which the window's need not be.
    Surface m_averaged;
};

}  // namespace smudgery
