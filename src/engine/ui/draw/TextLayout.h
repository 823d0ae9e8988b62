#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace smudgery {

class Painter;

/// A text broken into lines, at the size at which it fits its box.
class TextLayout {
public:
    /// From one baseline to the next, in ems.
    static constexpr float kLineHeight = 1.15f;
    /// The rest of a text is left out. No screen holds this much, but a name from a file may be of any length.
    static constexpr size_t kMostBytes = 16384;

    struct Request {
        std::string text;
        float fontSize = 0;
        /// A side of length zero sets no limit.
        Vec2 box;
        bool wrap = false;
        bool shrink = false;

        bool operator==(const Request&) const = default;
    };

    struct Style {
        Color color;
        Color outlineColor;
        /// In ems.
        float outline = 0;
        float shadow = 0;
        /// (0, 0) is the lower left, and (1, 1) the upper right.
        Vec2 align;
    };

    explicit TextLayout(Request request);

    const Request& request() const { return m_request; }
    float FontSize() const { return m_fontSize; }
    /// Of all lines together, at that size.
    Vec2 Extent() const;
    std::vector<std::string> Lines() const;

    void Paint(Painter& painter, const Rect& area, const Style& style) const;

private:
    /// False when a word had to be split.
    bool BreakLines(const std::u32string& text);
    bool BreakParagraph(std::u32string_view paragraph, float width);
    /// By how much the font has to be scaled for the lines to fit the box; at most 1.
    float FittingScale() const;

    Request m_request;
    float m_fontSize;
    std::vector<std::u32string> m_lines;
};

}  // namespace smudgery
