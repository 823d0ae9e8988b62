#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// A drop of charge that appears over a painted tile, flies to a point of the screen and is gone.
class GrassUI : public Component {
public:
    enum class ANIM_STATE { INIT, START, MOVING, DISAPPER };

    static void Describe(Schema<GrassUI>& schema);

    /// The target is in screen pixels.
    void StartAnimation(const Vec3& finalPos);

    float m_moveAnimDuration = 2;
    float m_appearAnimDuration = 0.3f;

private:
    void OnFrame() override;
    Routine TakeOff();
    void Fly();

    float m_timer = 0;
    Vec3 m_finalPos;
    Vec3 m_initialPos;
    // How far the flight bulges.
    float m_incx = 0;
    float m_incy = 0;
    ANIM_STATE m_state = ANIM_STATE::INIT;
};

}  // namespace smudgery
