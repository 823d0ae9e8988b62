#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// Repeats a plane's picture as often as the plane is stretched, so that its density stays the same.
class AdjustPlaneTexture : public Component {
public:
    static void Describe(Schema<AdjustPlaneTexture>& schema);

private:
    void OnFirstFrame() override;

    /// Repeats for each unit of scale.
    float m_scaleMultiplier = 1;
};

}  // namespace smudgery
