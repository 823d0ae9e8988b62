#pragma once

#include "characters/Player.h"
#include "engine/physics/Collider.h"

namespace smudgery {

/// The character that this collider is the body of, if it may pick things up.
inline Ref<Player> CollectorOf(const Collider& collider) {
    const Ref<Player> player = Player::Of(collider);
    return player && player->m_canPickUpItems ? player : nullptr;
}

}  // namespace smudgery
