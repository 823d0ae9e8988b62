#include "engine/ui/draw/TextLayout.h"

#include <utf8.h>

#include "engine/core/Service.h"
#include "engine/ui/draw/Font.h"
#include "engine/ui/draw/Painter.h"

namespace smudgery {
namespace {

/// Extra room after each letter, in ems, so that outlines don't clog the gaps.
constexpr float kTracking = 0.02f;
constexpr float kShrinkStep = 0.95f;
constexpr int kMostShrinkSteps = 30;

/// How far the pen moves from the character at `index` to the next.
float StepAfter(Font& font, std::u32string_view text, size_t index) {
    const bool isLast = index + 1 == text.size();
    return font.Advance(text[index]) + (isLast ? 0 : kTracking + font.Kerning(text[index], text[index + 1]));
}

float WidthOf(std::u32string_view text) {
    float width = 0;
    for (size_t i = 0; i < text.size(); ++i) width += StepAfter(Service<Font>(), text, i);
    return width;
}

/// How many characters fit in `width` ems; at least one.
size_t FittingCount(std::u32string_view text, float width) {
    Font& font = Service<Font>();
    float pen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && pen + font.Advance(text[i]) > width) return i;
        pen += StepAfter(font, text, i);
    }
    return text.size();
}

/// Adds a glyph, fattened by `growth` ems. The shader "UIText" takes the whole part of u as that growth in 64ths of the
/// spread, and the whole part of v as the root of the spread's length in screen pixels, in 8ths.
void AddGlyph(FlatMesh& mesh, const Font::Glyph& glyph, Vec2 pen, float size, float growth, float pixelsPerUnit,
              const Color& color) {
    const float pixel = 1 / (size * pixelsPerUnit);
    growth = Clamp(growth, 0.0f, Font::kSpread - pixel);
    const Vec2 code(std::round(growth / Font::kSpread * 64),
                    std::max(std::round(8 * std::sqrt(Font::kSpread / pixel)), 1.0f));

    // The margin that the growth leaves empty isn't worth shading.
    const float trim = std::max(Font::kSpread - growth - pixel, Font::kSpread / 16);
    const Vec2 uvTrim = glyph.uv.Size() / glyph.quad.Size() * trim;
    mesh.AddQuad(Rect::FromCorners(pen + (glyph.quad.Min() + trim) * size, pen + (glyph.quad.Max() - trim) * size),
                 Rect::FromCorners(code + glyph.uv.Min() + uvTrim, code + glyph.uv.Max() - uvTrim), color);
}

}  // namespace

TextLayout::TextLayout(Request request) : m_request(std::move(request)), m_fontSize(m_request.fontSize) {
    const std::u32string text = utf8::utf8to32(utf8::replace_invalid(m_request.text.substr(0, kMostBytes)));
    bool wordsAreWhole = BreakLines(text);
    if (!m_request.shrink) return;
    // Smaller letters break differently, so a wrapped text feels its way down.
    for (int step = 0; m_request.wrap && step < kMostShrinkSteps && (!wordsAreWhole || FittingScale() < 1); ++step) {
        m_fontSize *= kShrinkStep;
        wordsAreWhole = BreakLines(text);
    }
    m_fontSize *= FittingScale();
}

Vec2 TextLayout::Extent() const {
    float width = 0;
    for (const std::u32string& line : m_lines) width = std::max(width, WidthOf(line));
    return Vec2(width, 1 + kLineHeight * static_cast<float>(m_lines.size() - 1)) * m_fontSize;
}

std::vector<std::string> TextLayout::Lines() const {
    std::vector<std::string> lines;
    for (const std::u32string& line : m_lines) lines.push_back(utf8::utf32to8(line));
    return lines;
}

bool TextLayout::BreakLines(const std::u32string& text) {
    const bool wraps = m_request.wrap && m_request.box.x > 0;
    const float width = wraps ? m_request.box.x / m_fontSize : std::numeric_limits<float>::infinity();
    m_lines.clear();
    bool wordsAreWhole = true;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        wordsAreWhole &= BreakParagraph(std::u32string_view(text).substr(start, end - start), width);
        start = end + 1;
    }
    return wordsAreWhole;
}

bool TextLayout::BreakParagraph(std::u32string_view paragraph, float width) {
    bool wordsAreWhole = true;
    for (size_t count; (count = FittingCount(paragraph, width)) < paragraph.size();) {
        const size_t space = paragraph.rfind(U' ', count);
        const bool atSpace = space != std::u32string_view::npos && space > 0;
        wordsAreWhole &= atSpace;
        m_lines.emplace_back(paragraph.substr(0, atSpace ? space : count));
        paragraph.remove_prefix(atSpace ? space + 1 : count);
        if (paragraph.empty()) return wordsAreWhole;
    }
    m_lines.emplace_back(paragraph);
    return wordsAreWhole;
}

float TextLayout::FittingScale() const {
    const Vec2 extent = Extent();
    float scale = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (m_request.box[axis] > 0 && extent[axis] > 0) scale = std::min(scale, m_request.box[axis] / extent[axis]);
    }
    return scale;
}

void TextLayout::Paint(Painter& painter, const Rect& area, const Style& style) const {
    Font& font = Service<Font>();
    const float size = m_fontSize;
    const Color outlineColor = style.outlineColor.WithAlpha(style.outlineColor.a * Clamp01(style.color.a));
    const float top = area.Max().y - (area.height - Extent().y) * (1 - style.align.y);
    // Capitals sit in the middle of a line's em.
    float baseline = top - (1 + font.CapHeight()) / 2 * size;

    // All outlines lie under all letters.
    FlatMesh outlines;
    FlatMesh letters;
    for (const std::u32string& line : m_lines) {
        Vec2 pen(area.x + (area.width - WidthOf(line) * size) * style.align.x, baseline);
        for (size_t i = 0; i < line.size(); pen.x += StepAfter(font, line, i++) * size) {
            const Font::Glyph& glyph = font.GlyphFor(line[i]);
            if (glyph.quad.width == 0) continue;
            const float pixels = painter.PixelsPerUnit();
            if (style.outline > 0) {
                if (style.shadow > 0)
                    AddGlyph(outlines, glyph, pen - Vec2(0, style.shadow * size), size, style.outline, pixels,
                             outlineColor);
                AddGlyph(outlines, glyph, pen, size, style.outline, pixels, outlineColor);
            }
            AddGlyph(letters, glyph, pen, size, 0, pixels, style.color);
        }
        baseline -= kLineHeight * size;
    }
    outlines.Append(letters);
    painter.Draw(std::move(outlines), font.Atlas(), &font.TextMaterial());
}

}  // namespace smudgery
