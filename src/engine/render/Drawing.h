#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace smudgery {

class Component;
class OverlayPainter;

/// A frame as it was drawn.
struct Picture {
    Vec2i size;
    /// Red, green, blue and alpha bytes, bottom row first.
    std::vector<uint8_t> pixels;

    Color At(int x, int y) const;
    /// Throws std::runtime_error when the file can't be written.
    void SavePng(const std::filesystem::path& file) const;
};

/// What the last frame that was drawn took.
struct DrawStats {
    int draws = 0;
    int triangles = 0;
};

/// The drawing of frames: the cameras, then the overlays. Without a window none of this runs, and the GPU is left
/// alone, until Capture asks for it.
namespace Drawing {

// Both last for the rest of the run, and are called in the order in which they were added.
/// `prepare` runs before a frame is drawn: for work that only shows, and changes nothing that the game reads.
void AddPreparation(std::function<void()> prepare);
void AddOverlay(std::function<void(OverlayPainter&)> overlay);

/// Keeps the cameras from drawing the subtree of `owner`'s object for as long as `owner` lives: a canvas draws its own.
void HideFromCameras(Component& owner);

/// Draws the current frame off screen, at the screen's size. Throws std::runtime_error when there is no ES 3.
Picture Capture();
inline void SaveScreenshot(const std::filesystem::path& file) { Capture().SavePng(file); }

DrawStats LastStats();

/// For the window: draws the current frame into it, with or without smoothed edges. Without them, the cameras that draw
/// to the screen may draw at a share of each side of it (`sceneScale`), and their picture is stretched over it.
/// `showLast` is called once, right before the first drawing into the window, which still holds the last frame then:
/// the place to show that frame, as the driver is busy with the scene of this one by that time.
void DrawToWindow(
    bool smooth, float sceneScale = 1, const std::function<void()>& showLast = [] {});

}  // namespace Drawing
}  // namespace smudgery
