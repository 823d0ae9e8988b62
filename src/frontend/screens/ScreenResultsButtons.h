#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace smudgery {

class Button;
class Text;

/// The ways on from a results screen, and the double-trophy offer.
class ScreenResultsButtons : public Component {
public:
    static void Describe(Schema<ScreenResultsButtons>& schema);

    /// Shows the controls that fit the match and the player's progress.
    void ShowButtons();

    // These leave the scene. The results screen calls them once it has added the trophies.
    void OnPlayButtonPressed();
    void OnMainMenuButtonPressed();
    void OnNextButtonPressed();

    /// What is left of the offer's cool-down, as "11h59m" or "42m7s"; empty when it can be claimed.
    static std::string GetDoubleTrophyTime();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool MayOffer() const;

    Ref<SceneObject> m_nextButton;
    Ref<SceneObject> m_tryAgainButton;
    Ref<SceneObject> m_playButton;
    Ref<SceneObject> m_menuButton;
    Ref<Button> m_doubleTrophyButton;
    Ref<Text> m_doubleTrophyText;
    Ref<Text> m_nextInText;
    bool m_doubleTrophyActive = false;
    bool m_showDone = false;
    bool m_ftuxDone = true;
};

}  // namespace smudgery
