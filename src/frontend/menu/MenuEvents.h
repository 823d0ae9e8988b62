#pragma once

#include <string>

#include "foundation/Broadcaster.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {

/// Payload of ARCHETYPE_SELECTED.
struct ArchetypeSelectedEvent : BroadcastEventInfo {
    /// The id, not the display name.
    std::string m_archetype;
    int m_index = 0;
    /// Whether views jump to the selection instead of easing there.
    bool m_instant = false;
};

/// Payload of COLOR_SELECTED.
struct ColorSelectedEvent : BroadcastEventInfo {
    int m_index = 0;
    ColorPair m_colorPair;
};

}  // namespace smudgery
