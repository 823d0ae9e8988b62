#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// Destroys its object a while after it was enabled.
class DestructibleWall : public Component {
public:
    static void Describe(Schema<DestructibleWall>& schema);

    float m_duration = 5;

private:
    void OnEnable() override { m_timer = m_duration; }
    void OnFrame() override;

    float m_timer = 0;
};

}  // namespace smudgery
