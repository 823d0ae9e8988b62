#pragma once

#include <string>
#include <vector>

#include "app/FlowManager.h"
#include "engine/render/Sprite.h"

namespace smudgery {

/// Data asset: the limited-time modes that take turns. The profile stores indexes into the list.
struct LiveOpsConfig {
    struct GameModeConfig {
        static void Describe(Schema<GameModeConfig>& schema);

        /// The title.
        std::string m_tile;
        FlowManager::SCENE m_scene = FlowManager::SCENE::MAIN_MENU;
        Sprite m_icon;
        std::string m_info;
        /// Seconds.
        int m_timeActive = 1000;
        std::string m_notificationText = "New Game Mode Available!!";
    };

    static void Describe(Schema<LiveOpsConfig>& schema);
    /// "LiveOpsData"; without modes when the asset is missing.
    static const LiveOpsConfig& Load();
    /// Null, in place of one without modes, when the asset is missing or broken.
    static const LiveOpsConfig* LoadIfSound();

    /// Null for an index that is no mode.
    const GameModeConfig* ModeAt(int index) const;

    std::vector<GameModeConfig> m_liveOpsModes;
    /// Seconds from the end of the first-time experience to the first mode.
    int m_firstUnlockDuration = 300;
};

}  // namespace smudgery
