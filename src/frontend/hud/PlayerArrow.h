#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class Image;

/// Bounces over the user's character for a while and fades. In a battle royale's crowd it stays, and stays still.
class PlayerArrow : public Component {
public:
    static void Describe(Schema<PlayerArrow>& schema);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    float m_duration = 2;
    float m_moveY = 50;
    float m_moveSpeed = 2;
    Vec2 m_startPos;
    Ref<Image> m_image;
    float m_timer = 0;
};

}  // namespace smudgery
