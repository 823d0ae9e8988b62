/*
 * Keeps two framebuffers of one size: drawing goes to the one with several samples to a pixel, and
 * both CopyToWindow and Read first average it into the other, plain one, and go on from there.
 */
#include "engine/render/gpu/SmoothTarget.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/Framebuffers.h"

namespace smudgery {
namespace {

/// Every ES 3 device has this many.
constexpr int kSamples = 4;

}  // namespace

SmoothTarget::SmoothTarget(Vec2i size) : m_size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_averaged.framebuffer.Name());
    AttachRenderbuffer(m_averaged.color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    AttachRenderbuffer(m_sampled.color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
    AttachRenderbuffer(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, kSamples);
    RequireDrawable(size);
}

void SmoothTarget::CopyToWindow() {
    Copy(Framebuffer(), m_averaged.framebuffer.Name());
    Copy(m_averaged.framebuffer.Name(), 0);
}

Picture SmoothTarget::Read() {
    Copy(Framebuffer(), m_averaged.framebuffer.Name());
    Picture picture{m_size, std::vector<uint8_t>(size_t{4} * m_size.x * m_size.y)};
    // Pixels are read from the bound framebuffer, and GL refuses to read one with several samples.
    glBindFramebuffer(GL_FRAMEBUFFER, m_averaged.framebuffer.Name());
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // Makes the picture opaque whatever alpha the drawing left: bytes 3, 7, 11 and so on.
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

void SmoothTarget::Copy(unsigned from, unsigned to) const { CopyColor(from, m_size, to, m_size, GL_NEAREST); }

}  // namespace smudgery
