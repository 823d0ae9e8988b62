/*
 * Scrolls images in two ways: TiledBackground works out a texture offset from the clock, and
 * ScrollRawImage adds a step to the image's rectangle in each frame.
 */
#include "frontend/widgets/TiledBackground.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace smudgery {

static const Registration<TiledBackground, ScrollRawImage> registration;

void TiledBackground::Describe(Schema<TiledBackground>& schema) {
    schema.Field("scrollSpeed", &TiledBackground::scrollSpeed)
        .Field("m_verticalMovement", &TiledBackground::m_verticalMovement)
        .Field("m_horizontalMovement", &TiledBackground::m_horizontalMovement);
}

void TiledBackground::OnFirstFrame() { img = Get<Image>(); }

void TiledBackground::OnFrame() {
    const float drift = Time::Now() * scrollSpeed;
    // At a speed of 0.1, 20 seconds on the clock give 2 across and -2 down the other axis. An axis
    // that is switched off stays at 0.
    img->material.SetTextureOffset("_MainTex", {m_horizontalMovement ? drift : 0, m_verticalMovement ? -drift : 0});
}

void ScrollRawImage::Describe(Schema<ScrollRawImage>& schema) {
    schema.Field("m_scrollSpeed", &ScrollRawImage::m_scrollSpeed);
}

void ScrollRawImage::OnFirstFrame() { img = Get<Image>(); }

void ScrollRawImage::OnFrame() {
    // Adds to the rectangle's present place, so the scroll starts from where the scene put it.
    img->uvRect.x += m_scrollSpeed.x * Time::Delta();
    img->uvRect.y += m_scrollSpeed.y * Time::Delta();
}

}  // namespace smudgery
