#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace smudgery {

enum class TEAM_COLOR { red, green, blue };

struct ColorData {
    Vec4 colorMask;
    Color color;
    int colorIndex = 0;
    std::string colorName;
};

/// Paints a level on textures instead of tiles: projects the queued splats onto the surfaces' lightmap layout, and
/// reads back how much each channel covers. That overwrites the match's scores, so no game map may carry one.
class SplatManager : public Component {
public:
    static void Describe(Schema<SplatManager>& schema);

    static inline Ref<SplatManager> Instance;

    static constexpr Vec4 YELLOW_MASK{1, 0, 0, 0};
    static constexpr Vec4 RED_MASK{0, 1, 0, 0};
    static constexpr Vec4 GREEN_MASK{0, 0, 1, 0};
    static constexpr Vec4 BLUE_MASK{0, 0, 0, 1};

    /// The paint is read back in so many cells each way; each cell that a channel covers scores 1.
    static constexpr int kScoreCells = 4;

    static ColorData GetColorData(TEAM_COLOR teamColor);

    /// The paint at that point of the layout.
    Vec4 GetMaskOnUVCoordinate(Vec2 lightmapCoordinate) const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { PaintSplats(); }
    void OnDestroy() override;

    void CreateTextures();
    RenderTexturePtr NewLayoutTexture(PixelFormat format) const;
    void PublishTextures() const;
    /// Bakes where each texel lies in the world, and how it is turned.
    void RenderTextures();
    void BleedTextures();
    void PaintSplats();
    Routine UpdateScores();

    /// Whichever of the two holds every splat so far.
    const RenderTexturePtr& LatestPaint() const { return evenFrame ? splatTexAlt : splatTex; }

    // Of the layout, in texels.
    int sizeX = 512;
    int sizeY = 512;
    /// The atlas: its alpha holds `splatsX` by `splatsY` shapes.
    Sprite splatTexture;
    int splatsX = 4;
    int splatsY = 4;

    // Each batch of splats is laid over one of these, into the other.
    RenderTexturePtr splatTex;
    RenderTexturePtr splatTexAlt;
    bool evenFrame = false;
    RenderTexturePtr worldPosTex;
    RenderTexturePtr worldTangentTex;
    RenderTexturePtr worldBinormalTex;
    Material splatBlitMaterial;
    // The two steps down from the paint to the score's cells.
    RenderTexturePtr scoreTex;
    RenderTexturePtr RT4;
};

}  // namespace smudgery
