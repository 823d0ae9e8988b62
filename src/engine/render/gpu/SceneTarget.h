#pragma once

#include "engine/math/Math.h"
#include "engine/render/gpu/GpuObject.h"

namespace smudgery {

/// An off-screen picture, with depth, of fewer pixels than the one it is stretched over.
class SceneTarget {
public:
    explicit SceneTarget(Vec2i size);

    Vec2i Size() const { return m_size; }
    unsigned Framebuffer() const { return m_framebuffer.Name(); }

    /// Stretches the picture over all of that framebuffer, of that size, blending neighbouring pixels.
    void StretchOnto(unsigned framebuffer, Vec2i size) const;

private:
    Vec2i m_size;
    GpuObject m_framebuffer{GpuObject::Kind::Framebuffer};
    GpuObject m_color{GpuObject::Kind::Renderbuffer};
    GpuObject m_depth{GpuObject::Kind::Renderbuffer};
};

}  // namespace smudgery
