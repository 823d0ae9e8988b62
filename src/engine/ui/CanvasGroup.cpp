/*
 * Exposes a group's alpha and touchability to the schema, and its alpha to clips.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Schema.h"

namespace smudgery {

static const Registration<CanvasGroup, RectMask, CanvasFigure> registration;

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::m_alpha).Field("touchable", &CanvasGroup::touchable);
}

std::optional<Vec4> CanvasGroup::AnimatedValue(std::string_view name) const {
    if (name == "alpha") return Vec4(m_alpha);
    return std::nullopt;
}

// The name is ignored, as "alpha" is the only one AnimatedValue knows. SetAlpha clamps, so 1.2 is
// stored as 1.
void CanvasGroup::SetAnimatedValue(std::string_view, const Vec4& value) { SetAlpha(value.x); }

}  // namespace smudgery
