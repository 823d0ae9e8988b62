#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// Grows its object to full height, once.
class ScaleUp : public Component {
public:
    static void Describe(Schema<ScaleUp>& schema);

    float m_duration = 1;

private:
    void OnFirstFrame() override { m_timer = m_duration; }
    void OnFrame() override;

    float m_timer = 0;
};

/// Pops its object up from nothing each time it is enabled.
class ScaleUpOnEnable : public Component {
public:
    static void Describe(Schema<ScaleUpOnEnable>& schema);

    float m_duration = 0.25f;
    /// Whether it swells past its size on the way.
    bool m_overshoot = false;

private:
    void OnEnable() override;
    void OnDisable() override { m_coroutine.Stop(); }
    Routine ScaleUp();

    float m_timer = 0;
    RoutineHandle m_coroutine;
};

}  // namespace smudgery
