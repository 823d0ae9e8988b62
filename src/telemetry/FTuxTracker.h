#pragma once

#include "foundation/Broadcaster.h"

namespace smudgery {

/// Follows a new player through the two tutorials and into the first real match, and reports each step of the way.
/// The first move in that match ends the first-time experience.
class FTuxTracker : public IBroadcastListener {
public:
    FTuxTracker();

    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;
};

}  // namespace smudgery
