/*
 * Copies the mesh's vertex colours into a texture before MeshRenderer takes over, which needs a
 * mesh with one colour for each tile in row order, such as GridMesh makes.
 */
#include "arena/ground/PaintSurface.h"

#include "arena/GrassManager.h"
#include "engine/assets/Schema.h"
#include "engine/render/Texture.h"

namespace smudgery {

static const Registration<PaintSurface> registration;

void PaintSurface::Describe(Schema<PaintSurface>& schema) { schema.Base<MeshRenderer>(); }

Renderer::Geometry PaintSurface::GeometryFor(const View& view) {
    // The exchange stores the new version and yields the old one, so each version is copied once,
    // however many views ask.
    if (!mesh || std::exchange(m_copiedVersion, mesh->Version()) == mesh->Version())
        return MeshRenderer::GeometryFor(view);

    const GrassManager& grid = *GrassManager::instance;
    const Vec2i size(grid.m_mapSizeX, grid.m_mapSizeY);
    if (!m_tiles) {
        m_tiles = std::make_shared<Texture>(size);
        material.SetTexture("_TilesTex", m_tiles);
        material.SetVector("_Grid", Vec4(grid.m_mapStartX, grid.m_mapStartY, 1 / grid.m_tileSize, 0));
        material.SetVector("_Texel", Vec4(1.0f / Vec2(size), 0, 0));
    }

    m_pixels.clear();
    for (const Color& color : mesh->Data().colors) {
        for (const float channel : {color.r, color.g, color.b, color.a}) {
            // The cast cuts off the fraction, so 0.5 is added to round: a channel of 0.5 becomes
            // 128, not 127.
            m_pixels.push_back(static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f));
        }
    }
    m_tiles->Update({}, size, m_pixels);
    return MeshRenderer::GeometryFor(view);
}

}  // namespace smudgery
