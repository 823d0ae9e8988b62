/*
 * Declares a menu scene that has one of two panels active at a time.
 */
#pragma once

#include "frontend/MenuScene.h"

namespace smudgery {

class Text;

/// The scene's two tabs: the road and the leaderboard.
class TrophyRoadScene : public MenuScene {
public:
    static void Describe(Schema<TrophyRoadScene>& schema);

    void OnButtonTrophyRoadPressed();
    void OnButtonLeaderboardPressed();
    void OnButtonBackPressed();

private:
    // Goes through the button's handler, so enabling the scene reports the UI action as well.
    void OnEnable() override { OnButtonTrophyRoadPressed(); }
    void OnFirstFrame() override;

    Ref<SceneObject> m_trophy;
    Ref<SceneObject> m_leaderBoard;
    Ref<SceneObject> m_tabLeaderBoard;
    Ref<Text> m_profileId;
};

}  // namespace smudgery
