/*
 * Wraps the GL calls that off-screen pictures need; the bindings they make stay in place
 * afterwards.
 */
#include "engine/render/gpu/Framebuffers.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/render/gpu/Gpu.h"

namespace smudgery {

void AttachRenderbuffer(const GpuObject& renderbuffer, unsigned attachment, unsigned format, Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Name());
}

void RequireDrawable(Vec2i size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("a picture of {}x{} can't be drawn", size.x, size.y));
    }
}

void CopyColor(unsigned from, Vec2i fromSize, unsigned to, Vec2i toSize, unsigned filter) {
    // Blits obey the scissor too, so one left on would cut the copy short.
    Gpu::Get().SetScissor(std::nullopt);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // In ES 3 a multisampled source is resolved here, and then both rectangles must be the same.
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT, filter);
}

}  // namespace smudgery
