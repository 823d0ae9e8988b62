#pragma once

#include "engine/scene/Component.h"
#include "foundation/Broadcaster.h"

namespace smudgery {

/// Glides along the row of figures. It is authored in front of the first.
class CharacterSelectionCamera : public Component, public IBroadcastListener {
private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;

    Vec3 m_targetPos;
    Vec3 m_startPosition;
};

}  // namespace smudgery
