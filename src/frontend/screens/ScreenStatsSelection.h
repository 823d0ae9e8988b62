#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

class Button;
class Player;
class Text;
class Toggle;

/// A developer's screen that shows the numbers of the archetypes and skills, and starts play without a countdown.
class ScreenStatsSelection : public Component {
public:
    static void Describe(Schema<ScreenStatsSelection>& schema);

    void OnStatsButtonPressed(int archetype);
    /// Takes the value of a SKILL_TYPE.
    void OnSkillButtonPressed(int skill);
    void OnPlayPressed();
    void ToggleAxeValueChanged(Ref<Toggle> toggle);
    void SetSongLabel(const std::string& song);

private:
    void OnEnable() override { StartRoutine(ShowOnceTheMatchExists()); }
    void OnFirstFrame() override;

    Routine ShowOnceTheMatchExists();
    void UpdateTexts();
    void ShowArchetype();
    void ShowSkill();

    std::vector<Ref<Button>> m_archetypeButtons;
    std::vector<Ref<Button>> m_skillButtons;
    std::vector<Ref<Text>> m_statsTexts;
    Ref<Button> m_playButton;
    Ref<Player> m_player;
    Ref<SceneObject> songLabel;
    int m_active_skill = 0;
};

}  // namespace smudgery
