#pragma once

#include "engine/scene/Component.h"
#include "foundation/Broadcaster.h"

namespace smudgery {

/// Keeps the scenery on and below its object in the player's colour.
class SelectedColorTint : public Component, public IBroadcastListener {
private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;
};

}  // namespace smudgery
