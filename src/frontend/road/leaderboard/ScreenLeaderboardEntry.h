#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

class Text;

/// One row of the leaderboard. Places count from 0, and one below that is shown as a dash.
class ScreenLeaderboardEntry : public Component {
public:
    static void Describe(Schema<ScreenLeaderboardEntry>& schema);

    void SetUp(int index, const std::string& name, int trophies) { Show(false, index, name, trophies); }
    void SetUpPlayer(int index, const std::string& name, int trophies) { Show(true, index, name, trophies); }

private:
    void Show(bool isPlayer, int index, const std::string& name, int trophies);

    Ref<Text> m_textPosition;
    Ref<Text> m_textName;
    Ref<Text> m_playerTextPosition;
    Ref<Text> m_playerTextName;
    Ref<Text> m_textTrophies;
    Ref<SceneObject> m_playerHighlight;
    /// For the first places, in their order.
    std::vector<Ref<SceneObject>> m_medals;
};

}  // namespace smudgery
