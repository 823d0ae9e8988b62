#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class Player;

/// Team-mates bump once, and pass through each other from then on.
class IgnoreTeammatesCollisions : public Component {
private:
    void OnCreate() override;
    void OnContactBegin(const Contact& contact) override;

    Ref<Player> m_player;
};

}  // namespace smudgery
