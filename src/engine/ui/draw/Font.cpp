/*
 * Turns characters into distance-field glyphs in one shared atlas, and answers for their advances
 * and kernings. A glyph goes from SDL_ttf's rendering to a Bitmap with a margin, then through
 * SignedDistances to half resolution and into the atlas. Everything is worked out on first request
 * and cached, including the box that stands in for characters which are missing or find no room.
 * The atlas has to exist before any glyph is stored, which is why GlyphFor calls Atlas first.
 */
#include "engine/ui/draw/Font.h"

#include <SDL_ttf.h>
#include <utf8.h>

#include "engine/ui/draw/DistanceField.h"

namespace smudgery {
namespace {

/// Glyphs are rasterised at this many pixels to the em, and their distances kept at half of that.
constexpr int kEm = 192;
// 36 pixels, just the reach of the stored distances, so they can fall to their lowest value before
// the bitmap ends.
constexpr int kMargin = static_cast<int>(Font::kSpread * kEm);
constexpr int kAtlasSide = 2048;

constexpr float kBoxAdvance = 0.64f;
constexpr float kBoxBearing = 0.07f;
constexpr float kBoxStroke = 0.09f;

}  // namespace

struct Font::Face {
    Face() {
        if (TTF_Init() == 0) font = TTF_OpenFont(SMUDGERY_FONT_FILE, kEm);
        if (!font)
            throw std::runtime_error(std::string("can't read the font " SMUDGERY_FONT_FILE ": ") + TTF_GetError());
        // Hinting would bend the outlines to fit the pixels of this one size, but the glyphs are
        // drawn at many.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    ~Face() {
        // The font must be closed while the library is still running.
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* font = nullptr;
};

/// A glyph's coverage with an empty margin around it, bottom row first.
struct Font::Bitmap {
    /// `covers` gives the coverage of a pixel of the ink's box, counted from its lower left.
    template <class Covers>
    Bitmap(Vec2i inkCorner, Vec2i inkSize, const Covers& covers)
        : corner(inkCorner - kMargin), size((inkSize + 2 * kMargin + 1) / 2 * 2), coverage(size.x * size.y) {
        for (int y = 0; y < inkSize.y; ++y) {
            for (int x = 0; x < inkSize.x; ++x) coverage[(y + kMargin) * size.x + x + kMargin] = covers(x, y);
        }
    }
    // Stands for a blank such as the space; Store knows it by its empty coverage.
    Bitmap() = default;

    /// From the pen.
    Vec2i corner;
    // Rounded up to even numbers, as Store merges blocks of 2 by 2: ink 51 wide plus two margins
    // is 123, stored as 124.
    Vec2i size;
    std::vector<float> coverage;
};

Font::Font() : m_face(std::make_unique<Face>()) {
    int top = 0;
    TTF_GlyphMetrics32(m_face->font, U'H', nullptr, nullptr, nullptr, &top, nullptr);
    m_capHeight = static_cast<float>(top) / kEm;
}

Font::~Font() = default;

bool Font::Has(char32_t character) const { return character >= U' ' && TTF_GlyphIsProvided32(m_face->font, character); }

float Font::Advance(char32_t character) {
    // The box's advance is the entry's first value, and stays if the typeface lacks the character
    // or can't tell its metrics.
    const auto [entry, isNew] = m_advances.try_emplace(character, kBoxAdvance);
    int advance = 0;
    if (isNew && Has(character) &&
        TTF_GlyphMetrics32(m_face->font, character, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
        entry->second = static_cast<float>(advance) / kEm;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = m_kernings.try_emplace(uint64_t{left} << 32 | right, 0.0f);
    // The library tells a pair's kerning only through the width of shaped text, where an f would also form ligatures.
    if (isNew && left != U'f' && Has(left) && Has(right)) {
        // With an H at both ends, the letters' own widths and their kerning towards the outer H on
        // their own side cancel out. Widths of 390, 280 and 270, and 150 for the bare frame, leave
        // -10 pixels, or about -0.05 em.
        const auto framed = [this](const std::u32string& text) { return PixelWidth(U"H" + text + U"H"); };
        entry->second = static_cast<float>(framed({left, right}) - framed({left}) - framed({right}) + framed({})) / kEm;
    }
    return entry->second;
}

int Font::PixelWidth(const std::u32string& text) const {
    int width = 0;
    TTF_SizeUTF8(m_face->font, utf8::utf32to8(text).c_str(), &width, nullptr);
    return width;
}

const Font::Glyph& Font::GlyphFor(char32_t character) {
    // Called for its side effect: it also makes m_box, which is used below.
    Atlas();
    if (const auto known = m_glyphs.find(character); known != m_glyphs.end()) return known->second;
    // A glyph that no longer fits is remembered as the box too, so it isn't rasterised again.
    // References handed out stay valid, since the map never moves its elements and nothing is
    // erased.
    return m_glyphs[character] = Has(character) ? Store(Rasterise(character)).value_or(m_box) : m_box;
}

const TexturePtr& Font::Atlas() {
    if (!m_atlas) {
        m_atlas = std::make_shared<Texture>(Vec2i(kAtlasSide), TextureOptions{.format = PixelFormat::Alpha8});
        // The texture has to be in place by now, because Store writes to it. The box goes in
        // first, while the atlas is still empty.
        m_box = *Store(RasteriseBox());
    }
    return m_atlas;
}

const Material& Font::TextMaterial() {
    if (!m_material) m_material = Material("UIText");
    return m_material;
}

Font::Bitmap Font::Rasterise(char32_t character) const {
    Vec2i min;
    Vec2i max;
    TTF_GlyphMetrics32(m_face->font, character, &min.x, &max.x, &min.y, &max.y, nullptr);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> line(
        TTF_RenderGlyph32_Blended(m_face->font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!line || min.x >= max.x || min.y >= max.y) return {};

    // The surface is a whole line high, and grows to the left and upward for ink that reaches further.
    const int inkLeft = std::max(min.x, 0);
    // Surface rows count downward from the top, while metrics count upward from the baseline. With
    // an ascent of 180 and ink down to -40, the lowest row of ink is 219.
    const int inkBottom = std::max(TTF_FontAscent(m_face->font), max.y) - min.y - 1;
    return Bitmap(min, max - min, [&](int x, int y) {
        const Vec2i at(inkLeft + x, inkBottom - y);
        // Metrics may reach past the surface; such pixels count as empty.
        if (at.x >= line->w || at.y >= line->h) return 0.0f;
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(line->pixels) + at.y * line->pitch);
        return static_cast<float>(row[at.x] >> line->format->Ashift & 0xFF) / 255;
    });
}

Font::Bitmap Font::RasteriseBox() const {
    const Vec2i size = Vec2(kBoxAdvance - 2 * kBoxBearing, m_capHeight) * static_cast<float>(kEm);
    return Bitmap(Vec2i(kBoxBearing * kEm, 0), size, [size](int x, int y) {
        // The distance to the nearest side decides, which leaves a hollow frame 18 pixels thick.
        return std::min({x, y, size.x - 1 - x, size.y - 1 - y}) < kBoxStroke * kEm ? 1.0f : 0.0f;
    });
}

std::optional<Font::Glyph> Font::Store(const Bitmap& bitmap) {
    if (bitmap.coverage.empty()) return Glyph{};
    const Vec2i size = bitmap.size / 2;
    // Glyphs stand side by side on shelves. A full shelf is followed by one above its tallest
    // glyph, and the new one starts with height zero.
    if (m_nextCorner.x + size.x > kAtlasSide) m_nextCorner = {0, m_nextCorner.y + std::exchange(m_shelfHeight, 0)};
    if (m_nextCorner.y + size.y > kAtlasSide) return std::nullopt;

    const std::vector<float> distances = SignedDistances(bitmap.coverage, bitmap.size);
    std::vector<uint8_t> pixels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The bitmap is twice as wide as the stored glyph, so this is column 2x of row 2y.
            const float* block = &distances[2 * (y * bitmap.size.x + x)];
            const float mean = (block[0] + block[1] + block[bitmap.size.x] + block[bitmap.size.x + 1]) / 4;
            // Maps -36 to 36 pixels onto 0 to 255, with the edge in the middle: 18 pixels inside
            // gives 191.
            pixels.push_back(static_cast<uint8_t>(RoundToInt(255 * Clamp01(0.5f + 0.5f * mean / kMargin))));
        }
    }
    const Vec2i corner = m_nextCorner;
    m_atlas->Update(corner, size, pixels);
    m_nextCorner.x += size.x;
    m_shelfHeight = std::max(m_shelfHeight, size.y);

    const auto scaled = [](Vec2i min, Vec2i extent, float unit) {
        return Rect::FromCorners(Vec2(min) / unit, Vec2(min + extent) / unit);
    };
    // The quad is measured in full pixels and the uv in halved ones, but both cover the same area,
    // margin included.
    return Glyph{scaled(bitmap.corner, bitmap.size, kEm), scaled(corner, size, kAtlasSide)};
}

}  // namespace smudgery
