#pragma once

#include "engine/render/renderers/MeshRenderer.h"

namespace smudgery {

/// Draws a GridMesh as wet paint. Its vertex colours are handed to the shader as a texture too, which can be filtered
/// into round shapes where the triangles would give corners. That happens only for frames that are drawn.
class PaintSurface : public MeshRenderer {
public:
    static void Describe(Schema<PaintSurface>& schema);

    PaintSurface() { material = Material("Paint"); }

    Geometry GeometryFor(const View& view) override;

private:
    TexturePtr m_tiles;
    std::vector<uint8_t> m_pixels;
    std::optional<uint32_t> m_copiedVersion;
};

}  // namespace smudgery
