#include "engine/render/gpu/SceneTarget.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/render/gpu/Gpu.h"

namespace smudgery {
namespace {

void Attach(const GpuObject& renderbuffer, GLenum attachment, GLenum format, Vec2i size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Name());
}

}  // namespace

SceneTarget::SceneTarget(Vec2i size) : m_size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    Attach(m_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    Attach(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("a picture of {}x{} can't be drawn", size.x, size.y));
    }
}

void SceneTarget::StretchOnto(unsigned framebuffer, Vec2i size) const {
    Gpu::Get().SetScissor(std::nullopt);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace smudgery
