#include "characters/hazards/Pusher.h"

#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace smudgery {

namespace {

/// A character's external force fades, so it needs more than an impulse does.
constexpr float kCharacterFactor = 10;

}  // namespace

static const Registration<Pusher> registration;

void Pusher::Describe(Schema<Pusher>& schema) { schema.Field("pushForce", &Pusher::pushForce); }

void Pusher::OnTriggerBegin(Collider& other) {
    const Vec3 push = Object().Up() * pushForce;
    if (const Ref<Player> character = Player::Of(other)) {
        character->AddExternalForce(push * kCharacterFactor);
    } else if (const Ref<RigidBody> body = other.AttachedBody()) {
        body->AddImpulse(push);
    }
}

}  // namespace smudgery
