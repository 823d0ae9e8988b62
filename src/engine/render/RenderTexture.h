#pragma once

#include "engine/render/Texture.h"

namespace smudgery {

class Material;
class Renderer;

/// A texture that is drawn into. Its operations run at once, and open a hidden context when there is no window.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(Vec2i size, TextureOptions options = {}) : Texture(size, options) {}

    void Clear(const Color& color);
    /// Covers this texture with one pass of the material, which gets `source` as its "_MainTex".
    void Blit(const TexturePtr& source, const Material& material, int pass = 0);
    /// Draws the renderer's geometry with another material and without a camera: the shader places the vertices.
    void DrawRenderer(Renderer& renderer, const Material& material);

    /// A block of pixels, bottom row first. What lies outside the texture reads as clear.
    std::vector<Color> ReadPixels(Vec2i corner, Vec2i size);
    Color ReadPixel(Vec2i position) { return ReadPixels(position, {1, 1}).front(); }

    /// For the device: makes this the target of what is drawn next.
    void BindAsTarget(bool needsDepth = false);

private:
    GpuObject m_framebuffer;
    GpuObject m_depth;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace smudgery
