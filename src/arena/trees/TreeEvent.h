#pragma once

#include "engine/scene/Ref.h"
#include "foundation/Broadcaster.h"

namespace smudgery {

class Tree;

enum class TREE_SKILL_TYPE { NONE, PAINT, ATTACK, DEFENSE };

/// Payload of TREE_CONQUERED, TREE_HIT and TREE_CUT. The last two refresh only the tree and the team.
struct TreeEvent : BroadcastEventInfo {
    Ref<Tree> m_tree;
    int m_treeIndex = 0;
    /// The team that has, or until now had, the tree.
    int m_teamId = 0;
    int m_playerId = 0;
};

}  // namespace smudgery
