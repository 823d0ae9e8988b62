/*
 * Registers the action through which a clip's event instantiates a particle object, handing over
 * this component's object.
 */
#include "frontend/widgets/AnimationEventParticle.h"

#include "engine/assets/Schema.h"

namespace smudgery {

static const Registration<AnimationEventParticle> registration;

void AnimationEventParticle::Describe(Schema<AnimationEventParticle>& schema) {
    schema.Action("OnSpawnParticle", &AnimationEventParticle::OnSpawnParticle);
}

}  // namespace smudgery
