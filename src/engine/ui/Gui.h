#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

/// Immediate-mode boxes and buttons for debugging aids. Call these from any per-frame step; what they describe is drawn
/// over everything else in that frame. Unlike everywhere else, rectangles are pixels from the TOP left of the screen.
namespace smudgery::Gui {

/// In pixels; it holds until it is set again.
void SetFontSize(int size);
float LineHeight();
/// What a box's padding takes from its height, and from its width.
float BoxBorder();

/// The lines into which a box of that width wraps the text, without line feeds.
std::vector<std::string> WrapLines(std::string_view text, float boxWidth);

/// The text starts at the upper left.
void Box(const Rect& area, std::string text);
/// True in the frame in which it is tapped.
bool Button(const Rect& area, std::string text, const Color& textColor = kWhite);

}  // namespace smudgery::Gui
