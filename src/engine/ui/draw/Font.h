#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/Geometry.h"
#include "engine/render/Material.h"

namespace smudgery {

/// The run's one typeface. Each glyph is kept once, as distances to its edge, from which it can be drawn crisply at any
/// size and with any outline. All lengths are in ems. A character that the typeface lacks is a box.
class Font {
public:
    /// How far from a glyph's edge its distances reach, which limits the outline.
    static constexpr float kSpread = 0.1875f;

    struct Glyph {
        /// From the pen's place on the baseline; empty for a blank.
        Rect quad;
        Rect uv;
    };

    /// Throws std::runtime_error when the font's file can't be read.
    Font();
    ~Font();

    float CapHeight() const { return m_capHeight; }
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);

    const Glyph& GlyphFor(char32_t character);
    /// Holds a glyph's distances in its alpha, with the edge at one half.
    const TexturePtr& Atlas();
    const Material& TextMaterial();

private:
    struct Face;
    struct Bitmap;

    bool Has(char32_t character) const;
    int PixelWidth(const std::u32string& text) const;
    Bitmap Rasterise(char32_t character) const;
    Bitmap RasteriseBox() const;
    /// Nothing once the atlas is full.
    std::optional<Glyph> Store(const Bitmap& bitmap);

    std::unique_ptr<Face> m_face;
    float m_capHeight = 0;
    std::unordered_map<char32_t, float> m_advances;
    std::unordered_map<uint64_t, float> m_kernings;

    std::unordered_map<char32_t, Glyph> m_glyphs;
    Glyph m_box;
    TexturePtr m_atlas;
    Vec2i m_nextCorner;
    int m_shelfHeight = 0;
    Material m_material;
};

}  // namespace smudgery
