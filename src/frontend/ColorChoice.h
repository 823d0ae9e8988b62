#pragma once

namespace smudgery {

class ColorScheme;

/// The colours that the player's team wears with that pair.
const ColorScheme& PlayerSchemeOf(int colorIndex);

/// Makes it the profile's colour, which is then no longer new.
void SelectColor(int colorIndex);

void ReportColorChoice(int oldIndex, int newIndex);

}  // namespace smudgery
