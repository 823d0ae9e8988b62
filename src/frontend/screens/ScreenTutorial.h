#pragma once

#include "engine/scene/Component.h"
#include "match/GameMode.h"

namespace smudgery {

/// The card that explains a mode: before its first match, and on request in the mode picker.
class ScreenTutorial : public Component {
public:
    static void Describe(Schema<ScreenTutorial>& schema);

    /// Whether the running match waits behind a card for that mode.
    static bool IsDue(GameMode gameMode);

    /// For the mode picker.
    void SetInfoConfig();

    void OnButtonGotItPressed() { Object().SetActive(false); }
    /// Also starts the loading screen that the card lies on.
    void OnButtonPlayPressed();
    void OnButtonBackPressed();

private:
    void OnFirstFrame() override;
    Routine ShowControlsLater();

    /// What only the mode picker shows.
    Ref<SceneObject> m_info;
    // The controls and the title of a card before a match.
    Ref<SceneObject> m_unlock;
    Ref<SceneObject> m_unlockTittle;
    float m_buttonTutorialDelay = 0.7f;
    GameMode m_gameMode = GameMode::PAINT;
};

}  // namespace smudgery
