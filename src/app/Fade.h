#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class CanvasGroup;

/// An overlay that covers the screen, and takes every touch while it is there.
class Fade : public Component {
public:
    static void Describe(Schema<Fade>& schema);

    /// Covers the screen; the overlay stays.
    void FadeOut();
    /// Uncovers the screen, then deactivates the overlay.
    void FadeIn();

    float m_fadeDuration = 0.5f;
    bool m_fading = false;

private:
    Routine Animate(float from, float to, bool hideAfter);
    void Start(Routine animation);

    Ref<CanvasGroup> m_canvasGroup;
    RoutineHandle m_routine;
    float maxValue = 1;
    float minValue = 0;
};

}  // namespace smudgery
