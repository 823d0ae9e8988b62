#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace smudgery {

class TextLayout;

/// UTF-8 text in the game's font. It shrinks where it would not fit its rectangle; a side of length zero sets no limit.
class Text : public Graphic {
public:
    static void Describe(Schema<Text>& schema);

    Text() { touchable = false; }

    const std::string& text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

    /// In canvas units, before any shrinking.
    float fontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    void SetOutlineColor(const Color& color) { m_outlineColor = color; }

    void Paint(Painter& painter, const Rect& area) override;

private:
    std::string m_text;
    float m_fontSize = 44;
    Anchors m_align;
    bool m_wrap = false;
    bool m_shrink = true;
    /// Both as shares of the font size.
    float m_outline = 0.085f;
    float m_shadow = 0.05f;
    Color m_outlineColor = kInk;

    /// Made when the text is drawn, so that setting it costs nothing.
    std::shared_ptr<const TextLayout> m_layout;
};

}  // namespace smudgery
