/*
 * Draws a picture as a quad that is rebuilt for each view. GeometryFor measures the quad in that
 * view's pixels, asks the sprite for a texture of that size, and stores it in the material with
 * the mask's matrix, texture and cut-off. Without a texture it returns no mesh and leaves the
 * material alone.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/assets/Schema.h"
#include "engine/render/View.h"

namespace smudgery {
namespace {

const Registration<SpriteMask, SpriteRenderer> registration;

}  // namespace

void SpriteMask::Describe(Schema<SpriteMask>& schema) {
    schema.Field("sprite", &SpriteMask::sprite).Field("alphaCutoff", &SpriteMask::alphaCutoff);
}

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Base<Renderer>().Field("sprite", &SpriteRenderer::sprite).Field("color", &SpriteRenderer::color);
    schema.Field("size", &SpriteRenderer::size).Field("mask", &SpriteRenderer::mask);
}

Renderer::Geometry SpriteRenderer::GeometryFor(const View& view) {
    const Mat4& matrix = Object().LocalToWorld();
    const Vec2 full = LocalSize();
    // Measured between points half the axis to either side of the centre, so the object's scale
    // and the view both count.
    const auto pixelsAlong = [&](const Vec3& axis) {
        return Distance(view.ToPixels(MultiplyPoint(matrix, axis / 2.0f)),
                        view.ToPixels(MultiplyPoint(matrix, axis / -2.0f)));
    };
    TexturePtr texture = sprite.TextureFor({pixelsAlong(kRight * full.x), pixelsAlong(kUp * full.y)});
    if (!texture) return {};
    material.SetTexture("_MainTex", std::move(texture));
    ApplyMask();

    MeshData& data = m_mesh.Edit();
    data.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    data.positions.clear();
    // The uvs double as corners: (0, 1) on a quad of 2 by 1 becomes (-0.5, 0.5) * (2, 1) = (-1,
    // 0.5).
    for (const Vec2& corner : data.uvs) data.positions.emplace_back((corner - 0.5f) * full, 0);
    data.colors.assign(data.positions.size(), color);
    data.triangles = {0, 1, 2, 0, 2, 3};
    return {&m_mesh, matrix};
}

Bounds SpriteRenderer::WorldBounds() const {
    return Bounds::FromCenter(Vec3(0), Vec3(LocalSize(), 0)).Transformed(Object().LocalToWorld());
}

Vec2 SpriteRenderer::LocalSize() const { return size ? *size : sprite.Size() / kSpritePixelsPerUnit; }

void SpriteRenderer::ApplyMask() {
    // A mask without size is passed over, since its matrix below would have no inverse.
    const bool masks = mask && mask->IsActiveAndEnabled() && mask->sprite.Size() != Vec2(0);
    // Without a mask every point maps to the middle of a white one.
    Mat4 toMask(0);
    if (masks) {
        const Vec3 maskSize(mask->sprite.Size() / kSpritePixelsPerUnit, 1);
        // Takes a world point into the mask's picture, which spans -0.5 to 0.5: one 200 pixels
        // wide is 2 units, so its right edge, at x = 1 in the mask's space, maps to 0.5.
        toMask = glm::inverse(mask->Object().LocalToWorld() * Compose(Vec3(0), Quat(), maskSize));
    }
    material.SetMatrices("_MaskMatrix", {&toMask, 1});
    material.SetTexture("_MaskTex", masks ? mask->sprite.TextureFor(mask->sprite.Size()) : nullptr);
    material.SetFloat("_MaskCutoff", masks ? mask->alphaCutoff : 0);
}

}  // namespace smudgery
