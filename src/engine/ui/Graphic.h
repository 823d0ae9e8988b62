#pragma once

#include "engine/animation/Animatable.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace smudgery {

class Painter;

/// What outlines are drawn in, unless they say otherwise.
inline constexpr Color kInk{0.09f, 0.07f, 0.2f, 1};

/// Something that fills its object's rectangle. This base draws nothing, but takes touches. A disabled graphic does
/// neither. Clips can drive its "color" and its "alpha".
class Graphic : public Component, public Animatable {
public:
    static void Describe(Schema<Graphic>& schema);

    const Color& color() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    /// Null when the object shares its parent's rectangle.
    Ref<RectTransform> rectTransform() const { return Get<RectTransform>(); }

    virtual void Paint(Painter& /*painter*/, const Rect& /*area*/) {}

    std::optional<Vec4> AnimatedValue(std::string_view name) const override;
    void SetAnimatedValue(std::string_view name, const Vec4& value) override;

    /// Whether a touch stops here. It then goes to the nearest control on this object or above it.
    bool touchable = true;

private:
    Color m_color;
};

}  // namespace smudgery
