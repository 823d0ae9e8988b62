#include "characters/companions/IgnoreTeammatesCollisions.h"

#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "engine/physics/Contact.h"

namespace smudgery {

static const Registration<IgnoreTeammatesCollisions> registration;

void IgnoreTeammatesCollisions::OnCreate() { m_player = Get<Player>(); }

void IgnoreTeammatesCollisions::OnContactBegin(const Contact& contact) {
    if (!contact.other.Object().HasTag("Player")) return;
    const Ref<Player> other = contact.other.Get<Player>();
    if (other && other->TeamId() == m_player->TeamId()) contact.own.IgnoreCollision(contact.other);
}

}  // namespace smudgery
