/*
 * Draws a text component through a cached layout. Paint builds the layout at the first draw and
 * keeps it until something that shapes it changes, so the setters only store values and have
 * nothing to invalidate.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Schema.h"
#include "engine/ui/draw/TextLayout.h"

namespace smudgery {

static const Registration<Text> registration;

void Text::Describe(Schema<Text>& schema) {
    schema.Base<Graphic>().Field("text", &Text::m_text).Field("size", &Text::m_fontSize).Field("align", &Text::m_align);
    schema.Field("wrap", &Text::m_wrap).Field("shrink", &Text::m_shrink).Field("shadow", &Text::m_shadow);
    schema.Field("outline", &Text::m_outline).Field("outlineColor", &Text::m_outlineColor);
}

void Text::Paint(Painter& painter, const Rect& area) {
    if (m_text.empty() || m_fontSize <= 0 || color().a <= 0) return;
    TextLayout::Request request{m_text, m_fontSize, area.Size(), m_wrap, m_shrink};
    // Colours, outline, shadow and alignment are handed over at painting and are not part of the
    // request, so changing them reuses the layout.
    if (!m_layout || m_layout->request() != request) m_layout = std::make_shared<TextLayout>(std::move(request));
    m_layout->Paint(painter, area, {color(), m_outlineColor, m_outline, m_shadow, m_align.min});
}

}  // namespace smudgery
