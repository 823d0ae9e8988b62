#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// Lets a clip's events set off effects.
class AnimationEventParticle : public Component {
public:
    static void Describe(Schema<AnimationEventParticle>& schema);

    void OnSpawnParticle(Ref<SceneObject> particle) { particle->Instantiate(Object()); }
};

}  // namespace smudgery
