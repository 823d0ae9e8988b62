#pragma once

#include "engine/animation/Animatable.h"
#include "engine/scene/Component.h"

namespace smudgery {

/// Fades its object's subtree, and can let touches pass through it. Clips can drive its "alpha".
class CanvasGroup : public Component, public Animatable {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }

    std::optional<Vec4> AnimatedValue(std::string_view name) const override;
    void SetAnimatedValue(std::string_view name, const Vec4& value) override;

    /// Independent of the alpha: an invisible group still takes touches.
    bool touchable = true;

private:
    float m_alpha = 1;
};

/// Cuts its object's children off at the edge of its rectangle.
class RectMask : public Component {};

/// Draws the 3D renderers of its object's subtree in one go, at this place among the images. The view is straight on,
/// so the object's scale is in canvas units and its rotation gives the angle.
class CanvasFigure : public Component {};

}  // namespace smudgery
