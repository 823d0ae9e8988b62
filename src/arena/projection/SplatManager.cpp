/*
 * Keeps a level's paint in a pair of textures laid out like the surfaces' lightmap. On the first
 * frame it bakes the registered renderers' world positions and directions into that layout. After
 * that, each frame takes a batch of splats from SplatManagerSystem's queue and blits the latest
 * paint plus the batch into the other texture, which then becomes the latest. A routine meanwhile
 * shrinks the paint to a few cells, sums them by channel and writes the sums to the match's
 * scores.
 */
#include "arena/projection/SplatManager.h"

#include "arena/projection/SplatManagerSystem.h"
#include "engine/assets/Schema.h"
#include "engine/render/renderers/Renderer.h"
#include "match/GameManager.h"

namespace smudgery {
namespace {

const Registration<SplatManager> registration;

/// The passes of Smudgery/SplatBlit.
enum Pass { kPaint, kWipe, kBleed, kShrink, kReduce };

/// The length of the shader's arrays.
constexpr size_t kSplatsPerFrame = 10;
// Applied to each side: a layout of 512 by 512 texels shrinks to 64 by 64 before the final
// reduction to the score's cells.
constexpr int kShrinkFactor = 8;
constexpr float kSecondsPerColumn = 0.01f;
constexpr float kSecondsBetweenScores = 1;

}  // namespace

void SplatManager::Describe(Schema<SplatManager>& schema) {
    schema.Field("sizeX", &SplatManager::sizeX)
        .Field("sizeY", &SplatManager::sizeY)
        .Field("splatTexture", &SplatManager::splatTexture)
        .Field("splatsX", &SplatManager::splatsX)
        .Field("splatsY", &SplatManager::splatsY);
}

// The index is the position of the 1 in the mask: red is channel 1, green 2 and blue 3. Channel 0,
// the yellow mask, has no team here, and an unlisted value counts as red.
ColorData SplatManager::GetColorData(TEAM_COLOR teamColor) {
    switch (teamColor) {
        case TEAM_COLOR::blue: return {BLUE_MASK, {0, 0, 1, 1}, 3, "Blue"};
        case TEAM_COLOR::green: return {GREEN_MASK, {0, 1, 0, 1}, 2, "Green"};
        default: return {RED_MASK, {1, 0, 0, 1}, 1, "Red"};
    }
}

Vec4 SplatManager::GetMaskOnUVCoordinate(Vec2 lightmapCoordinate) const {
    // Before the first frame and after destruction there is no texture, and the answer is no paint
    // in any channel.
    if (!LatestPaint()) return {};
    const Vec2 texel = lightmapCoordinate * Vec2(LatestPaint()->Size());
    return ToVector(LatestPaint()->ReadPixel({FloorToInt(texel.x), FloorToInt(texel.y)}));
}

void SplatManager::OnCreate() {
    if (Instance) {
        SetEnabled(false);
        Destroy();
    } else {
        Instance = this;
    }
    SplatManagerSystem::instance().splatsX = splatsX;
    SplatManagerSystem::instance().splatsY = splatsY;
}

// The order matters: baking draws into the textures, bleeding reads the baked positions, and the
// score routine reads the paint. Renderers have to be registered by now, as the bake happens only
// once.
void SplatManager::OnFirstFrame() {
    splatBlitMaterial = Material("Smudgery/SplatBlit");
    CreateTextures();
    PublishTextures();
    RenderTextures();
    BleedTextures();
    StartRoutine(UpdateScores());
}

void SplatManager::OnDestroy() {
    // A surplus manager must not take the surfaces and the splats from the one that stays.
    if (Instance != this) return;
    SplatManagerSystem::instance().m_Renderers.clear();
    SplatManagerSystem::instance().m_Splats.clear();
    splatTex = splatTexAlt = worldPosTex = worldTangentTex = worldBinormalTex = nullptr;
    // Publishing after the reset replaces the global shader values too, which would otherwise
    // still refer to the old textures.
    PublishTextures();
}

void SplatManager::CreateTextures() {
    splatTex = NewLayoutTexture(PixelFormat::Rgba8);
    splatTexAlt = NewLayoutTexture(PixelFormat::Rgba8);
    // Positions need floats, since world coordinates go below 0 and above 1, which an 8-bit
    // channel can't hold.
    worldPosTex = NewLayoutTexture(PixelFormat::Rgba32F);
    worldTangentTex = NewLayoutTexture(PixelFormat::Rgba8);
    worldBinormalTex = NewLayoutTexture(PixelFormat::Rgba8);
    scoreTex = std::make_shared<RenderTexture>(Vec2i(sizeX, sizeY) / kShrinkFactor,
                                               TextureOptions{.format = PixelFormat::Rgba16F, .mipmaps = true});
    RT4 = std::make_shared<RenderTexture>(Vec2i(kScoreCells));
}

RenderTexturePtr SplatManager::NewLayoutTexture(PixelFormat format) const {
    return std::make_shared<RenderTexture>(Vec2i(sizeX, sizeY), TextureOptions{.format = format});
}

void SplatManager::PublishTextures() const {
    ShaderValues& globals = GlobalShaderValues();
    globals.SetTexture("_SplatTex", LatestPaint());
    globals.SetTexture("_WorldPosTex", worldPosTex);
    globals.SetTexture("_WorldTangentTex", worldTangentTex);
    globals.SetTexture("_WorldBinormalTex", worldBinormalTex);
    globals.SetVector("_SplatTexSize", {sizeX, sizeY, 0, 0});
}

void SplatManager::RenderTextures() {
    const auto bake = [](RenderTexture& target, const Material& unwrap) {
        target.Clear(kClear);
        // Dead references are skipped. Texels that no renderer covers keep the clear colour.
        for (const Ref<Renderer>& renderer : SplatManagerSystem::instance().m_Renderers) {
            if (renderer) target.DrawRenderer(*renderer, unwrap);
        }
    };
    bake(*worldPosTex, Material("Smudgery/WorldPosUnwrap"));
    bake(*worldTangentTex, Material("Smudgery/WorldTangentUnwrap"));
    bake(*worldBinormalTex, Material("Smudgery/WorldBinormalUnwrap"));
}

void SplatManager::BleedTextures() {
    // Both are wiped because the first batch reads one and writes the other.
    splatTex->Blit(nullptr, splatBlitMaterial, kWipe);
    splatTexAlt->Blit(nullptr, splatBlitMaterial, kWipe);

    splatBlitMaterial.SetVector("_SplatTexSize", {sizeX, sizeY, 0, 0});
    // A pass can't read the texture it writes, so the bleed goes out to a temporary one and back.
    // That makes two passes and leaves the result in worldPosTex, the object already published.
    const RenderTexturePtr worldPosTexTemp = NewLayoutTexture(PixelFormat::Rgba32F);
    worldPosTexTemp->Blit(worldPosTex, splatBlitMaterial, kBleed);
    worldPosTex->Blit(worldPosTexTemp, splatBlitMaterial, kBleed);
}

void SplatManager::PaintSplats() {
    std::deque<Splat>& queue = SplatManagerSystem::instance().m_Splats;
    // Leaving before the flip matters: with nothing drawn, flipping would make the older texture
    // the latest and drop the last batch.
    if (queue.empty()) return;

    std::array<Mat4, kSplatsPerFrame> matrices;
    std::array<Vec4, kSplatsPerFrame> scaleBiases;
    std::array<Vec4, kSplatsPerFrame> channelMasks;
    size_t taken = 0;
    // Takes the oldest splats first and leaves the rest for later frames: 23 queued at once need
    // three frames, for 10, 10 and 3.
    for (; taken < kSplatsPerFrame && !queue.empty(); ++taken, queue.pop_front()) {
        matrices[taken] = queue.front().splatMatrix;
        scaleBiases[taken] = queue.front().scaleBias;
        channelMasks[taken] = queue.front().channelMask;
    }
    splatBlitMaterial.SetMatrices("_SplatMatrix", matrices);
    splatBlitMaterial.SetVectors("_SplatScaleBias", scaleBiases);
    splatBlitMaterial.SetVectors("_SplatChannelMask", channelMasks);
    // Only this many entries of the arrays were filled for this batch.
    splatBlitMaterial.SetFloat("_TotalSplats", static_cast<float>(taken));
    splatBlitMaterial.SetTexture("_WorldPosTex", worldPosTex);
    // Must be set before the flip, while LatestPaint() is still the source. If evenFrame is false,
    // splatTex is read here; after the flip, LatestPaint() is splatTexAlt, the target. The other
    // way round, one texture would be both.
    splatBlitMaterial.SetTexture("_LastSplatTex", LatestPaint());

    evenFrame = !evenFrame;
    LatestPaint()->Blit(splatTexture.TextureFor(splatTexture.Size()), splatBlitMaterial, kPaint);
    // The latest paint is now the other texture, so the global value has to follow.
    PublishTextures();
}

Routine SplatManager::UpdateScores() {
    // A reference, so each reading is also stored in the system for others to use.
    std::vector<Color>& cells = SplatManagerSystem::instance().scoreTex4;
    while (true) {
        // Waits until the frame is over, so that the reading includes what was painted in it.
        co_await EndOfFrame{};
        scoreTex->Blit(LatestPaint(), splatBlitMaterial, kShrink);
        RT4->Blit(scoreTex, splatBlitMaterial, kReduce);
        cells = RT4->ReadPixels({0, 0}, RT4->Size());

        Vec4 sum;
        for (int x = 0; x < kScoreCells; ++x) {
            // Spreads the sum over time, one column per wait. With four columns and the pause at
            // the end, a round takes at least 1.04 seconds, so scores lag behind the paint.
            co_await Seconds{kSecondsPerColumn};
            for (int y = 0; y < kScoreCells; ++y) sum += ToVector(cells[x + y * kScoreCells]);
        }
        // The manager is checked on each step, and without one the sums are dropped. Scores are
        // replaced, not added to; four by four cells allow at most 16 per channel if a covered
        // cell counts 1.
        for (int channel = 0; GameManager::instance && channel < Vec4::length(); ++channel) {
            GameManager::instance->m_scores.at(channel) = sum[channel];
        }
        co_await Seconds{kSecondsBetweenScores};
    }
}

}  // namespace smudgery
