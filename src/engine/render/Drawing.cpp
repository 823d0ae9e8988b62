/*
 * Gives the rest of the program plain functions for drawing, which pass their work on to the one
 * FrameDrawer service, and lets a Picture be sampled or saved. Preparations, overlays and hidden
 * owners are kept in that service's lists, which it reads when it draws a frame.
 */
#include "engine/render/Drawing.h"

#include <SDL_image.h>

#include "engine/core/Service.h"
#include "engine/render/FrameDrawer.h"

namespace smudgery {

Color Picture::At(int x, int y) const {
    // Four bytes a pixel, row by row from the bottom: in a picture 10 wide, (3, 2) starts at byte
    // 4 * (2 * 10 + 3) = 92.
    const size_t first = 4 * (static_cast<size_t>(y) * size.x + x);
    const auto channel = [&](size_t index) { return static_cast<float>(pixels.at(first + index)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Picture::SavePng(const std::filesystem::path& file) const {
    const int pitch = 4 * size.x;
    std::vector<uint8_t> topDown;
    // PNG rows run from the top down, so the rows are copied in reverse.
    for (int row = size.y - 1; row >= 0; --row) {
        topDown.insert(topDown.end(), pixels.begin() + row * pitch, pixels.begin() + (row + 1) * pitch);
    }
    // The surface borrows the bytes of topDown instead of copying them, so topDown has to outlive
    // it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), size.x, size.y, 32, pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("'{}' can't be written ({})", file.string(), SDL_GetError()));
    }
}

namespace Drawing {

void AddPreparation(std::function<void()> prepare) {
    Service<FrameDrawer>().preparations.push_back(std::move(prepare));
}

void AddOverlay(std::function<void(OverlayPainter&)> overlay) {
    Service<FrameDrawer>().overlays.push_back(std::move(overlay));
}

void HideFromCameras(Component& owner) {
    std::vector<Ref<Component>>& owners = Service<FrameDrawer>().hiddenFromCameras;
    // Clears out owners that are gone, and this one's earlier entry, so that repeated calls don't
    // make the list grow.
    std::erase_if(owners, [&](const Ref<Component>& other) { return !other || other == &owner; });
    owners.emplace_back(owner);
}

Picture Capture() { return Service<FrameDrawer>().Capture(); }

DrawStats LastStats() { return Service<FrameDrawer>().lastStats; }

void DrawToWindow(bool smooth, float sceneScale, const std::function<void()>& showLast) {
    Service<FrameDrawer>().DrawToWindow(smooth, sceneScale, showLast);
}

}  // namespace Drawing
}  // namespace smudgery
