#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/ui/Pointer.h"

namespace smudgery {

class OverlayPainter;

/// What the calls of Gui have described in this frame.
struct GuiLayer {
    struct Item {
        /// In screen pixels from the bottom left.
        Rect area;
        std::string text;
        Color textColor;
        float fontSize;
        bool isButton;
    };

    bool Covers(Vec2 screenPoint) const;
    void Paint(OverlayPainter& overlay) const;

    std::vector<Item> items;
    /// The touch that began on one of the items and ended in this frame.
    std::optional<Pointer> tap;
    float fontSize = 16;
};

}  // namespace smudgery
