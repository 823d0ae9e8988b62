#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include <charconv>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace smudgery {
namespace {

constexpr float kSmallestSide = 16;
constexpr float kLargestSide = 2048;
constexpr float kStepsPerDoubling = 2;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::string FileOf(const std::string& name) { return "icons/" + name + ".svg"; }

/// A zero width or height follows from the other; both zero give the picture's own size.
Surface Rasterize(const std::string& svg, Vec2i size) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream) return {nullptr, SDL_FreeSurface};
    Surface surface(IMG_LoadSizedSVG_RW(stream, size.x, size.y), SDL_FreeSurface);
    SDL_RWclose(stream);
    return surface;
}

TexturePtr ToTexture(const SDL_Surface& surface, bool repeat) {
    std::vector<uint8_t> pixels;
    for (int row = surface.h - 1; row >= 0; --row) {
        const uint8_t* start = static_cast<const uint8_t*>(surface.pixels) + row * surface.pitch;
        pixels.insert(pixels.end(), start, start + 4 * surface.w);
    }
    return std::make_shared<Texture>(Vec2i(surface.w, surface.h), TextureOptions{.repeat = repeat}, std::move(pixels));
}

/// The library tells a picture's size only by drawing it that large, so the numbers in its first tag are tried first.
bool IsOversized(const std::string& svg) {
    const size_t tag = svg.find("<svg");
    const size_t tagEnd = std::min(svg.find('>', tag), svg.size());
    for (size_t at = tag; (at = svg.find_first_of(".0123456789", at)) < tagEnd;) {
        float number = 0;
        const char* end = std::from_chars(&svg[at], &svg[tagEnd], number).ptr;
        if (number > kLargestSide) return true;
        at = std::max(at + 1, static_cast<size_t>(end - svg.data()));
    }
    return false;
}

/// A cut-off file still draws, as nothing or as part of itself, so it is told by its missing last tag.
bool IsCutOff(const std::string& svg) {
    const size_t end = svg.find_last_not_of(" \t\r\n");
    return end == std::string::npos || !std::string_view(svg).substr(0, end + 1).ends_with("</svg>");
}

int LineCount(const std::string& text) { return 1 + static_cast<int>(std::ranges::count(text, '\n')); }

struct Icon {
    /// `namedWhereWritten`: the data that names the picture says so if it is missing, so it is not said again here.
    Icon(const std::string& iconName, bool namedWhereWritten) : name(iconName) {
        const std::string file = FileOf(name);
        std::optional<std::string> text;
        try {
            text = Assets::ReadText(file);
        } catch (const AssetError& error) {
            Refuse(error.what());
            return;
        }
        if (!text) {
            missing = true;
            if (!namedWhereWritten) Refuse(fmt::format("{}:1: there is no such picture", file));
            return;
        }
        svg = std::move(*text);
        if (IsOversized(svg)) {
            Refuse(fmt::format("{}:1: the picture is more than {} wide or high", file, kLargestSide));
        } else if (IsCutOff(svg)) {
            Refuse(fmt::format("{}:{}: the picture ends before its </svg>", file, LineCount(svg)));
        } else {
            Measure();
        }
    }

    void Measure() {
        const Surface surface = Rasterize(svg, Vec2i(0));
        if (surface) size = Vec2(surface->w, surface->h);
        if (size.x < 1 || size.y < 1) Refuse(fmt::format("{}:1: the picture is missing or broken", FileOf(name)));
    }

    /// It draws as nothing, and is reported once.
    void Refuse(const std::string& reason) {
        size = Vec2(0);
        Assets::Report(AssetError(reason));
    }

    std::string name;
    std::string svg;
    Vec2 size{0};
    bool missing = false;
    /// By the longer side, and whether they repeat.
    std::map<std::pair<int, bool>, TexturePtr> textures;
};

struct Icons {
    static Icon& Named(const std::string& name, bool namedWhereWritten = false) {
        return Service<Icons>().byName.try_emplace(name, name, namedWhereWritten).first->second;
    }

    std::unordered_map<std::string, Icon> byName;
};

int SteppedSide(float side) {
    const float step = std::ceil(std::log2(Clamp(side, kSmallestSide, kLargestSide)) * kStepsPerDoubling);
    return std::max(RoundToInt(std::exp2(step / kStepsPerDoubling)), 1);
}

}  // namespace

Vec2 Sprite::Size() const { return *this ? Icons::Named(m_name).size : Vec2(0); }

TexturePtr Sprite::TextureFor(Vec2 pixels, bool repeat) const {
    if (!*this) return nullptr;
    Icon& icon = Icons::Named(m_name);
    if (icon.size == Vec2(0)) return nullptr;

    const Vec2 zoom = glm::abs(pixels) / icon.size;
    const int side = SteppedSide(std::max(zoom.x, zoom.y) * std::max(icon.size.x, icon.size.y));
    TexturePtr& texture = icon.textures[{side, repeat}];
    if (!texture) {
        const Surface surface = Rasterize(icon.svg, icon.size.x >= icon.size.y ? Vec2i(side, 0) : Vec2i(0, side));
        if (surface) texture = ToTexture(*surface, repeat);
    }
    return texture;
}

void Read(const DataNode& node, Sprite& sprite, const ReadContext&) {
    sprite = node.IsNull() ? Sprite() : Sprite(node.Text());
    if (!sprite) return;
    // Read now, so that a broken picture is reported as the data that names it loads.
    if (Icons::Named(sprite.Name(), true).missing) node.Fail("unknown picture '" + sprite.Name() + "'");
}

}  // namespace smudgery
