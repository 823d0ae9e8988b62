#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "match/GameMode.h"

namespace smudgery {

/// The tips of the loading screen.
class TipsConfiguration : public Component {
public:
    struct TipsByGameMode {
        static void Describe(Schema<TipsByGameMode>& schema);

        GameMode m_gameMode = GameMode::PAINT;
        std::vector<std::string> m_tips;
    };

    static void Describe(Schema<TipsConfiguration>& schema);

    /// A random tip, other than the mode's last one when there is a choice; empty for a mode without tips.
    std::string GetTip(GameMode gameMode) const;

    std::vector<TipsByGameMode> m_tipsByGameMode;
};

}  // namespace smudgery
