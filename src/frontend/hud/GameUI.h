#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// The root of the match's interface.
class GameUI : public Component {
public:
    static inline Ref<GameUI> instance;

    /// The parent of the characters' floating widgets and of other icons that follow the world.
    Ref<SceneObject> m_ingameAnchor;
};

}  // namespace smudgery
