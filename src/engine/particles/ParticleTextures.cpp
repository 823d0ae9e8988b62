/*
 * Draws the particle shapes by formula instead of loading them. Coverage gives the opacity at a
 * point of the square from -1 to 1, and ParticleTexture samples it once per pixel into an alpha
 * texture, then keeps that for later requests of the same look.
 */
#include "engine/particles/ParticleTextures.h"

#include "engine/core/Service.h"

namespace smudgery {
namespace {

constexpr int kSide = 128;
/// The edge fades over this much of the radius.
constexpr float kEdge = 0.04f;

struct Textures {
    std::map<ParticleLook, TexturePtr> byLook;
};

/// Roughly how far inside a five-tipped star the point lies.
float StarDepth(Vec2 p) {
    constexpr float kWedge = 2 * kPi / 5;
    // Folds the plane onto half of one tip, so a single edge describes the whole star. The angle
    // is measured from the y axis: 80 degrees lies 8 past the tip at 72 and is treated as 8.
    const float angle = std::abs(Repeat(std::atan2(p.x, p.y) + kWedge / 2, kWedge) - kWedge / 2);
    const Vec2 folded = Vec2(std::sin(angle), std::cos(angle)) * Length(p);
    return Dot(Vec2(0, 1) - folded, Normalized(Vec2(0.58f, 0.31f)));
}

/// `p` runs from -1 to 1.
float Coverage(ParticleLook look, Vec2 p) {
    const float radius = Length(p);
    // Turns a depth into opacity: 0.02 inside gives 0.5, and 0.04 or more is opaque once the
    // caller has clamped it.
    const auto inside = [](float depth) { return depth / kEdge; };
    switch (look) {
        case ParticleLook::Soft: return SmoothStep(1, 0, radius);
        case ParticleLook::Disc: return inside(0.98f - radius);
        case ParticleLook::Ring: return inside(0.1f - std::abs(radius - 0.88f));
        case ParticleLook::Star: return inside(StarDepth(p));
        case ParticleLook::Sparkle: return inside(1 - std::pow(std::abs(p.x), 0.6f) - std::pow(std::abs(p.y), 0.6f));
        // A square of half side 0.73 grown by 0.25 all round, which rounds its corners and ends
        // its sides at 0.98.
        case ParticleLook::Square: return inside(0.25f - Length(glm::max(glm::abs(p) - 0.73f, 0.0f)));
        case ParticleLook::Splat: {
            const float angle = std::atan2(p.y, p.x);
            return inside(0.76f + 0.14f * std::sin(7 * angle) + 0.07f * std::sin(3 * angle + 1) - radius);
        }
    }
    return 0;
}

}  // namespace

const TexturePtr& ParticleTexture(ParticleLook look) {
    // A map reference stays valid when other looks are added, so it can be returned to the caller.
    TexturePtr& texture = Service<Textures>().byLook[look];
    if (texture) return texture;
    std::vector<uint8_t> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Samples pixel centres, so the picture is symmetric: columns 0 and 127 fall at about
            // -0.992 and 0.992.
            const Vec2 p = (Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f;
            pixels.push_back(static_cast<uint8_t>(Clamp01(Coverage(look, p)) * 255));
        }
    }
    texture = std::make_shared<Texture>(Vec2i(kSide), TextureOptions{.format = PixelFormat::Alpha8, .mipmaps = true},
                                        std::move(pixels));
    return texture;
}

}  // namespace smudgery
