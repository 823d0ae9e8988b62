#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class RectTransform;

/// Sweeps its rectangle from one place to another, rests, and sweeps again.
class ButtonShineMotion : public Component {
public:
    static void Describe(Schema<ButtonShineMotion>& schema);

    Vec2 m_startPos;
    Vec2 m_endPos;
    float m_moveDuration = 1;
    float m_resetTime = 1;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    bool m_moving = false;
    float m_timer = 0;
    Ref<RectTransform> m_rectTransform;
};

}  // namespace smudgery
