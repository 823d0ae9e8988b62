/*
 * Draws into textures and reads them back through OpenGL ES. The operations share BindAsTarget,
 * which makes the framebuffer on first use and resets viewport and scissor, so that they don't
 * depend on what was drawn before. It must run ahead of a draw, clear or read, as those act on
 * whatever is bound. Blit and DrawRenderer use a view of the unit square stretched over the whole
 * texture.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/Framebuffers.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/renderers/Renderer.h"

namespace smudgery {
namespace {

/// Shows the square from (0, 0) to (1, 1).
View UnitView(Vec2i size) { return View::Orthographic({0, 0, 1, 1}, 1, Rect::FromCorners(Vec2(0), Vec2(size))); }

/// Of the framebuffer that is bound.
std::vector<Color> ReadBlock(PixelFormat format, Vec2i corner, Vec2i size) {
    std::vector<Color> colors(static_cast<size_t>(size.x) * size.y);
    // Float targets can be read as floats, straight into the colours. The others are read as bytes
    // and converted one by one: with a width of 4, pixel 6 is column 2 of row 1.
    if (format == PixelFormat::Rgba16F || format == PixelFormat::Rgba32F) {
        glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_FLOAT, colors.data());
        return colors;
    }
    Picture picture{size, std::vector<uint8_t>(4 * colors.size())};
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int i = 0; i < size.x * size.y; ++i) colors[i] = picture.At(i % size.x, i / size.x);
    return colors;
}

}  // namespace

void RenderTexture::Clear(const Color& color) {
    BindAsTarget();
    Gpu::Get().Clear(color);
}

void RenderTexture::Blit(const TexturePtr& source, const Material& material, int pass) {
    // Sampling a texture while drawing into it is undefined in OpenGL.
    if (source.get() == this) throw std::invalid_argument("a render texture can't be blitted into itself");
    const Mesh square({.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
                       .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                       .triangles = {0, 1, 2, 0, 2, 3}});
    ShaderValues overrides;
    overrides.SetTexture("_MainTex", source);
    BindAsTarget();
    Gpu::Get().Draw({.mesh = square, .material = material, .view = UnitView(Size()), .overrides = &overrides},
                    static_cast<size_t>(pass));
}

void RenderTexture::DrawRenderer(Renderer& renderer, const Material& material) {
    const View view = UnitView(Size());
    const Renderer::Geometry geometry = renderer.GeometryFor(view);
    // Without geometry the texture keeps its content.
    if (!geometry.mesh) return;
    ShaderValues overrides;
    overrides.SetVector("_Lightmap_ST", Vec4(renderer.lightmapRect.Size(), renderer.lightmapRect.Min()));
    BindAsTarget();
    Gpu::Get().DrawAllPasses({*geometry.mesh, material, view, geometry.matrix, &overrides});
}

std::vector<Color> RenderTexture::ReadPixels(Vec2i corner, Vec2i size) {
    size = glm::max(size, Vec2i(0));
    std::vector<Color> colors(static_cast<size_t>(size.x) * size.y, kClear);
    const Vec2i min = glm::max(corner, Vec2i(0));
    // Only the overlap is read. On an 8x8 texture, corner (-2, 0) and size (4, 1) give an inside
    // of (2, 1) and an offset of (2, 0), so the first two colours stay clear.
    const Vec2i inside = glm::min(corner + size, Size()) - min;
    if (inside.x <= 0 || inside.y <= 0) return colors;

    BindAsTarget();
    const std::vector<Color> block = ReadBlock(Options().format, min, inside);
    const Vec2i offset = min - corner;
    for (int row = 0; row < inside.y; ++row) {
        std::copy_n(&block[row * inside.x], inside.x, &colors[(offset.y + row) * size.x + offset.x]);
    }
    return colors;
}

void RenderTexture::BindAsTarget(bool needsDepth) {
    Gpu& device = Gpu::Get();
    device.SetScissor(std::nullopt);
    device.SetViewport(UnitView(Size()).viewport);
    if (!m_framebuffer) {
        m_framebuffer = GpuObject(GpuObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Bind(), 0);
        // Gives the texture a known content before its first use. The scissor is already off, so
        // this covers all of it.
        device.Clear(kClear);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Name());
    // Made when first asked for, and attached from then on.
    if (needsDepth && !m_depth) {
        m_depth = GpuObject(GpuObject::Kind::Renderbuffer);
        AttachRenderbuffer(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, Size());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("this device can't draw into a texture of that size and format");
    }
    // The content may be about to change, which would leave smaller levels made from it out of
    // date.
    InvalidateMipmaps();
}

}  // namespace smudgery
