#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class Camera;
class Image;
class Player;
class Text;

/// The widget that floats over a character: its name, its skill's charge and what it carries.
class PlayerIngameUI : public Component {
public:
    void Setup(int team, bool isUser);
    void SetAsignedCamera(Ref<Camera> camera);

    Ref<Player> m_player;
    Ref<Text> m_name;
    /// In the team's colour, which the character takes for its ground markers.
    Ref<Image> m_healthlImage;
};

}  // namespace smudgery
