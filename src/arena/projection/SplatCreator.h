#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class Player;

/// A character's paint projector.
class SplatCreator : public Component {
public:
    static void Describe(Schema<SplatCreator>& schema);

    /// Also takes over the player's paint-area scale.
    void SetPlayer(Ref<Player> player);

    /// The size of a splat, and the character's paint-area scale.
    float m_splatScale = 1;

private:
    Ref<Player> m_player;
};

}  // namespace smudgery
