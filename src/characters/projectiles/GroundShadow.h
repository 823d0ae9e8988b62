#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// Keeps a shadow flat on the ground below its object, which shows how high that flies. Over the sea there is none.
class GroundShadow : public Component {
public:
    static void Describe(Schema<GroundShadow>& schema);

private:
    void OnLateFrame() override;

    Ref<SceneObject> m_shadow;
};

}  // namespace smudgery
