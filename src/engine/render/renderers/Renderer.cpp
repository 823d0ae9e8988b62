/*
 * Gives animation clips access to the material by name. Both "color" and "alpha" lead to the
 * "_Color" property, and other names are taken as property names unchanged.
 */
#include "engine/render/renderers/Renderer.h"

#include "engine/assets/Schema.h"

namespace smudgery {
namespace {

std::string_view PropertyOf(std::string_view animatedName) {
    return animatedName == "color" || animatedName == "alpha" ? "_Color" : animatedName;
}

}  // namespace

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("material", &Renderer::material).Field("sortingOrder", &Renderer::sortingOrder);
    schema.Field("lightmapIndex", &Renderer::lightmapIndex).Field("lightmapRect", &Renderer::lightmapRect);
}

std::optional<Vec4> Renderer::AnimatedValue(std::string_view name) const {
    const Vec4* value = std::get_if<Vec4>(material.Find(PropertyOf(name)));
    if (!value) return std::nullopt;
    // Alpha is spread over all four numbers, so that x, which SetAnimatedValue reads, holds it
    // too.
    return name == "alpha" ? Vec4(value->w) : *value;
}

void Renderer::SetAnimatedValue(std::string_view name, const Vec4& value) {
    if (name == "alpha") {
        // The rest of the current colour is written back with the new alpha.
        material.SetColor(material.GetColor().WithAlpha(value.x));
    } else {
        material.SetVector(PropertyOf(name), value);
    }
}

}  // namespace smudgery
