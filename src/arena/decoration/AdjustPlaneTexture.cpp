/*
 * Sets a material's texture repeats once, on the first frame, so a later change of scale doesn't
 * alter them.
 */
#include "arena/decoration/AdjustPlaneTexture.h"

#include "engine/assets/Schema.h"
#include "engine/render/renderers/Renderer.h"

namespace smudgery {

static const Registration<AdjustPlaneTexture> registration;

void AdjustPlaneTexture::Describe(Schema<AdjustPlaneTexture>& schema) {
    schema.Field("m_scaleMultiplier", &AdjustPlaneTexture::m_scaleMultiplier);
}

void AdjustPlaneTexture::OnFirstFrame() {
    const Vec3 scale = Object().LocalScale();
    // With a multiplier of 2, a scale of (3, 1, 5) gives 6 by 10 repeats.
    Get<Renderer>()->material.SetTextureScale("_MainTex", Vec2(scale.x, scale.z) * m_scaleMultiplier);
}

}  // namespace smudgery
