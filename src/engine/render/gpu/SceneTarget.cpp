/*
 * Builds a framebuffer with colour and depth renderbuffers, bound first because attachments go to
 * whichever framebuffer is bound, and later copies just its colour, scaled with linear filtering,
 * onto another.
 */
#include "engine/render/gpu/SceneTarget.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/Framebuffers.h"

namespace smudgery {

SceneTarget::SceneTarget(Vec2i size) : m_size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    AttachRenderbuffer(m_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    AttachRenderbuffer(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    RequireDrawable(size);
}

void SceneTarget::StretchOnto(unsigned framebuffer, Vec2i size) const {
    CopyColor(Framebuffer(), m_size, framebuffer, size, GL_LINEAR);
}

}  // namespace smudgery
