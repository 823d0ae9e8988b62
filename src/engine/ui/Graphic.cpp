/*
 * Makes a graphic's color available to the schema and to clips, which can drive it whole or by its
 * alpha alone.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Schema.h"

namespace smudgery {

static const Registration<Graphic> registration;

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::m_color).Field("touchable", &Graphic::touchable);
}

std::optional<Vec4> Graphic::AnimatedValue(std::string_view name) const {
    if (name == "color") return Vec4(m_color.r, m_color.g, m_color.b, m_color.a);
    if (name == "alpha") return Vec4(m_color.a);
    return std::nullopt;
}

void Graphic::SetAnimatedValue(std::string_view name, const Vec4& value) {
    // For "alpha" only x is read and the other channels stay; any other name replaces the whole
    // color.
    m_color = name == "alpha" ? m_color.WithAlpha(value.x) : Color{value.x, value.y, value.z, value.w};
}

}  // namespace smudgery
