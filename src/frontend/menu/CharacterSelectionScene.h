#pragma once

#include <string>

#include "frontend/MenuScene.h"
#include "frontend/menu/MenuEvents.h"

namespace smudgery {

class CharacterSelectionList;

/// Opens the main menu as the profile left it, keeps the profile's character up to date, and leads on from there.
class CharacterSelectionScene : public MenuScene, public IBroadcastListener {
public:
    static void Describe(Schema<CharacterSelectionScene>& schema);

    void OnPlayGame();
    void OnPlayTutorial();
    void OnButtonTrophyRoadPressed();

private:
    /// After the figures and the overlay, whose first frames would undo the first selection.
    int StepOrder() const override { return 1; }
    void OnFirstFrame() override;
    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;

    void LockFiguresNotWon();
    Routine Reveal(int index);
    void JumpTo(const std::string& archetype);

    /// For a profile that has no character yet.
    std::string m_defaultArchetype = "Dasher";
    ArchetypeSelectedEvent m_selectionEvent;
    Ref<CharacterSelectionList> m_characterSelectionList;
    Ref<SceneObject> m_gameModeSelection;
};

}  // namespace smudgery
