/*
 * Provides boxes and buttons that are requested by call and kept as items in one shared layer.
 * Each call appends an item, Paint later draws them in that order, and Button answers at once from
 * the layer's pending tap.
 */
#include "engine/ui/Gui.h"

#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/TextLayout.h"

namespace smudgery {
namespace {

constexpr float kPadding = 6;
constexpr float kRadius = 6;
constexpr Color kBoxColor{0.05f, 0.04f, 0.12f, 0.8f};
constexpr Color kButtonColor{0.25f, 0.22f, 0.45f, 1};

GuiLayer& Layer() { return Service<UiSystem>().gui; }

const GuiLayer::Item& AddItem(const Rect& fromTop, std::string text, const Color& textColor, bool isButton) {
    // Turns a distance from the top into one from the bottom: on a screen 1080 high, y 100 with
    // height 50 becomes y 930. The font size is stored with the item, so a later SetFontSize
    // doesn't alter it.
    const Rect area{fromTop.x, static_cast<float>(Screen::Height()) - fromTop.Max().y, fromTop.width, fromTop.height};
    return Layer().items.emplace_back(GuiLayer::Item{area, std::move(text), textColor, Layer().fontSize, isButton});
}

}  // namespace

bool GuiLayer::Covers(Vec2 screenPoint) const {
    return std::ranges::any_of(items, [&](const Item& item) { return item.area.Contains(screenPoint); });
}

void GuiLayer::Paint(OverlayPainter& overlay) const {
    Painter painter(overlay);
    for (const Item& item : items) {
        const RoundedRect shape{item.area, kRadius};
        const Color color = item.isButton ? kButtonColor : kBoxColor;
        FlatMesh back;
        back.AddRounded(shape, color, color, 1);
        painter.Draw(std::move(back));

        const Rect inner = shape.Inset(kPadding).rect;
        const TextLayout layout({item.text, item.fontSize, inner.Size(), !item.isButton, item.isButton});
        layout.Paint(painter, inner, {.color = item.textColor, .align = item.isButton ? Vec2(0.5f) : Vec2(0, 1)});
    }
}

void Gui::SetFontSize(int size) { Layer().fontSize = static_cast<float>(std::max(size, 1)); }

float Gui::LineHeight() { return Layer().fontSize * TextLayout::kLineHeight; }

float Gui::BoxBorder() { return 2 * kPadding; }

std::vector<std::string> Gui::WrapLines(std::string_view text, float boxWidth) {
    // Wraps at the width Paint leaves for the text: 200 less 6 on either side is 188.
    return TextLayout({std::string(text), Layer().fontSize, {boxWidth - BoxBorder(), 0}, true, false}).Lines();
}

void Gui::Box(const Rect& area, std::string text) { AddItem(area, std::move(text), kWhite, false); }

bool Gui::Button(const Rect& area, std::string text, const Color& textColor) {
    // The area is copied because the returned reference points into a vector that the next item
    // may reallocate.
    const Rect onScreen = AddItem(area, std::move(text), textColor, true).area;
    std::optional<Pointer>& tap = Layer().tap;
    // The tap must both start and end on the button. The first button to match uses it up, so an
    // overlapping one asked later gets nothing.
    const bool tapped = tap && onScreen.Contains(tap->start) && onScreen.Contains(tap->position);
    if (tapped) tap.reset();
    return tapped;
}

}  // namespace smudgery
