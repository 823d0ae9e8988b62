#include "engine/render/gpu/SmoothTarget.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/Gpu.h"

namespace smudgery {
namespace {

/// Every ES 3 device has this many.
constexpr int kSamples = 4;

}  // namespace

SmoothTarget::SmoothTarget(Vec2i size) : m_size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_averaged.framebuffer.Name());
    Attach(m_averaged.color, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    Attach(m_sampled.color, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
    Attach(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("a picture of {}x{} can't be drawn", size.x, size.y));
    }
}

void SmoothTarget::CopyToWindow() {
    Copy(Framebuffer(), m_averaged.framebuffer.Name());
    Copy(m_averaged.framebuffer.Name(), 0);
}

Picture SmoothTarget::Read() {
    Copy(Framebuffer(), m_averaged.framebuffer.Name());
    Picture picture{m_size, std::vector<uint8_t>(size_t{4} * m_size.x * m_size.y)};
    glBindFramebuffer(GL_FRAMEBUFFER, m_averaged.framebuffer.Name());
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

void SmoothTarget::Attach(const GpuObject& renderbuffer, unsigned attachment, unsigned format, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, m_size.x, m_size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Name());
}

void SmoothTarget::Copy(unsigned from, unsigned to) const {
    Gpu::Get().SetScissor(std::nullopt);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace smudgery
