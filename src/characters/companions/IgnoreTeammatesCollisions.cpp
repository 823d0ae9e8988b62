/*
 * When two characters of one team touch, turns off collision between just the two colliders that
 * met; another collider of either body still bumps once before it is ignored too.
 */
#include "characters/companions/IgnoreTeammatesCollisions.h"

#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "engine/physics/Contact.h"

namespace smudgery {

static const Registration<IgnoreTeammatesCollisions> registration;

void IgnoreTeammatesCollisions::OnCreate() { m_player = Get<Player>(); }

void IgnoreTeammatesCollisions::OnContactBegin(const Contact& contact) {
    const Ref<Player> other = Player::Of(contact.other);
    if (other && other->TeamId() == m_player->TeamId()) contact.own.IgnoreCollision(contact.other);
}

}  // namespace smudgery
