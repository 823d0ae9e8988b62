#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class Image;

/// Drifts its image's pattern by the game's clock, so that the pattern doesn't jump from one scene to the next.
class TiledBackground : public Component {
public:
    static void Describe(Schema<TiledBackground>& schema);

    float scrollSpeed = 0.1f;
    bool m_verticalMovement = true;
    bool m_horizontalMovement = true;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Image> img;
};

/// Moves the part of its image's picture that shows.
class ScrollRawImage : public Component {
public:
    static void Describe(Schema<ScrollRawImage>& schema);

    /// Pictures a second.
    Vec2 m_scrollSpeed;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Image> img;
};

}  // namespace smudgery
