#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/gpu/GpuObject.h"

namespace smudgery {

/// Alpha8 is sampled as white with that alpha. The two float formats are for render textures.
enum class PixelFormat { Rgba8, Alpha8, Rgba16F, Rgba32F };

struct TextureOptions {
    PixelFormat format = PixelFormat::Rgba8;
    bool repeat = false;
    bool mipmaps = false;
};

/// Pixels that shaders sample; row 0 lies at v = 0. They reach the GPU only when something is drawn with them.
class Texture {
public:
    /// `pixels` holds whole rows of bytes; without it the texture starts as all zeros.
    explicit Texture(Vec2i size, TextureOptions options = {}, std::vector<uint8_t> pixels = {});
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// One pixel of that colour.
    static std::shared_ptr<Texture> Solid(const Color& color);

    Vec2i Size() const { return m_size; }
    const TextureOptions& Options() const { return m_options; }

    /// Replaces a block of pixels. Throws when it does not fit.
    void Update(Vec2i corner, Vec2i size, std::span<const uint8_t> pixels);

    /// For the device: binds the texture to the active unit, with its pixels up to date, and returns its name.
    unsigned Bind();

protected:
    void InvalidateMipmaps() { m_mipmapsStale = m_options.mipmaps; }

private:
    void Allocate();

    Vec2i m_size;
    TextureOptions m_options;
    std::vector<uint8_t> m_pixels;
    /// The rows in [x, y) have changed since the last upload.
    Vec2i m_staleRows;
    bool m_mipmapsStale = false;
    GpuObject m_texture;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace smudgery
