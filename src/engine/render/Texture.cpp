/*
 * Keeps a texture's bytes on the CPU and brings them to the GPU lazily. Update just writes to
 * m_pixels and widens the range of stale rows. Bind, which needs a current context, creates the
 * storage on first use, uploads the stale rows and then renews the mipmaps. Float formats hold no
 * bytes here, so they skip the upload.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <bit>
#include <stdexcept>
#include <utility>

namespace smudgery {
namespace {

size_t BytesPerPixel(PixelFormat format) { return format == PixelFormat::Alpha8 ? 1 : 4; }

bool HoldsBytes(PixelFormat format) { return format == PixelFormat::Rgba8 || format == PixelFormat::Alpha8; }

GLenum StorageOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::Alpha8: return GL_R8;
        case PixelFormat::Rgba16F: return GL_RGBA16F;
        case PixelFormat::Rgba32F: return GL_RGBA32F;
        default: return GL_RGBA8;
    }
}

}  // namespace

Texture::Texture(Vec2i size, TextureOptions options, std::vector<uint8_t> pixels)
    : m_size(size), m_options(options), m_pixels(std::move(pixels)), m_staleRows(0, size.y) {
    if (size.x < 1 || size.y < 1) throw std::invalid_argument("a texture needs at least one pixel");
    // Float formats expect zero bytes, so passing pixels for them throws below.
    const size_t bytes = HoldsBytes(options.format) ? BytesPerPixel(options.format) * size.x * size.y : 0;
    if (m_pixels.empty()) m_pixels.resize(bytes);
    if (m_pixels.size() != bytes) throw std::invalid_argument("the pixels don't match the texture's size");
}

TexturePtr Texture::Solid(const Color& color) {
    std::vector<uint8_t> pixel;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // Clamped first, so that 1.5 becomes 255 and still fits a byte; 0.2 becomes 51.
        pixel.push_back(static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)));
    }
    return std::make_shared<Texture>(Vec2i(1), TextureOptions{}, std::move(pixel));
}

void Texture::Update(Vec2i corner, Vec2i size, std::span<const uint8_t> pixels) {
    const size_t pixelBytes = BytesPerPixel(m_options.format);
    const Vec2i end = corner + size;
    // Everything is checked before the first write, so a throw leaves the texture as it was. A
    // float format always throws, since its m_pixels is empty.
    if (m_pixels.empty() || std::min({corner.x, corner.y, size.x, size.y}) < 0 || end.x > m_size.x ||
        end.y > m_size.y || pixels.size() != pixelBytes * size.x * size.y) {
        throw std::invalid_argument("the pixels don't fit into the texture");
    }
    const size_t rowBytes = pixelBytes * size.x;
    for (int row = 0; row < size.y; ++row) {
        std::ranges::copy(pixels.subspan(row * rowBytes, rowBytes),
                          m_pixels.data() + pixelBytes * ((corner.y + row) * m_size.x + corner.x));
    }
    // One range covers all changes: [10, 14) and then [40, 42) give [10, 42), and the rows between
    // are sent again too.
    m_staleRows = {std::min(m_staleRows.x, corner.y), std::max(m_staleRows.y, end.y)};
}

unsigned Texture::Bind() {
    if (!m_texture) Allocate();
    glBindTexture(GL_TEXTURE_2D, m_texture.Name());
    if (m_staleRows.x < m_staleRows.y && !m_pixels.empty()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_staleRows.x, m_size.x, m_staleRows.y - m_staleRows.x,
                        m_options.format == PixelFormat::Alpha8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        m_pixels.data() + BytesPerPixel(m_options.format) * m_staleRows.x * m_size.x);
        // An empty range turned inside out, so that the min and max in Update take the next
        // block's rows as they are.
        m_staleRows = {m_size.y, 0};
        InvalidateMipmaps();
    }
    // Comes after the upload, since the smaller levels are made from level 0.
    if (std::exchange(m_mipmapsStale, false)) glGenerateMipmap(GL_TEXTURE_2D);
    return m_texture.Name();
}

void Texture::Allocate() {
    m_texture = GpuObject(GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, m_texture.Name());
    const auto longestSide = static_cast<unsigned>(std::max(m_size.x, m_size.y));
    // One level for each halving down to a single pixel: a longest side of 256 gives 9.
    const int levels = m_options.mipmaps ? static_cast<int>(std::bit_width(longestSide)) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, StorageOf(m_options.format), m_size.x, m_size.y);

    const auto set = [](GLenum parameter, GLint value) { glTexParameteri(GL_TEXTURE_2D, parameter, value); };
    // ES 3 can't filter full floats.
    const GLint filter = m_options.format == PixelFormat::Rgba32F ? GL_NEAREST : GL_LINEAR;
    set(GL_TEXTURE_MAG_FILTER, filter);
    set(GL_TEXTURE_MIN_FILTER, m_options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        set(axis, m_options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // GL_R8 keeps its byte in red, so alpha reads from there and the colours read as one.
    if (m_options.format == PixelFormat::Alpha8) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            set(channel, GL_ONE);
        }
        set(GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
}

}  // namespace smudgery
