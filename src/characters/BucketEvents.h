#pragma once

#include "foundation/Broadcaster.h"

namespace smudgery {

class Player;

/// The payload of BUCKET_PICK_UP.
struct BucketPickUpEvent : BroadcastEventInfo {
    Ref<Player> m_player;
};

/// The payload of BUCKET_DROP.
struct BucketDropEvent : BroadcastEventInfo {
    Ref<Player> m_player;
};

}  // namespace smudgery
