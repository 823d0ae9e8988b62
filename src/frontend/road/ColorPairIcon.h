#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class Image;
class Text;

/// Pictures a colour pair from the colour data, so that no icon repeats its colours or its name.
class ColorPairIcon : public Component {
public:
    static void Describe(Schema<ColorPairIcon>& schema);

private:
    void OnCreate() override;

    int m_colorIndex = 0;
    /// Drawn with UIRecolor: red for the player's colour, green for the enemy's.
    Ref<Image> m_image;
    Ref<Text> m_name;
};

}  // namespace smudgery
