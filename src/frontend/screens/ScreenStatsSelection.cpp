/*
 * Shows the numbers of a chosen archetype and skill, then starts play with that archetype.
 * Enabling the screen starts a routine that waits for the match, fills in the texts and marks the
 * selected buttons. A press on a stats or skill button stores the choice and redraws the texts
 * through UpdateTexts. The archetype lives in a service and the skill in the component, so the
 * skill starts from 0 again with a new screen.
 */
#include "frontend/screens/ScreenStatsSelection.h"

#include "app/InstanceManager.h"
#include "characters/Player.h"
#include "characters/skills/Skill.h"
#include "engine/assets/Schema.h"
#include "engine/audio/Audio.h"
#include "engine/core/Service.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/touch/TouchControls.h"
#include "foundation/text/StringUtils.h"
#include "match/GameManager.h"
#include "match/pickups/AxeSpawnSystem.h"

namespace smudgery {
namespace {

const Registration<ScreenStatsSelection> registration;

/// The order of `m_statsTexts`.
enum Line { kArchetype, kSpeed, kPaintArea, kSkillPaintArea, kSkillStrength, kWeight, kCooldown, kSpare, kSkill };

/// The choice outlasts the scene.
int& ActiveArchetype() {
    // The type is local to the function, so other code can't name it and has to come through here.
    struct Choice {
        int m_active_archetype = 0;
    };
    return Service<Choice>().m_active_archetype;
}

std::string Number(double value) {
    constexpr int kMostDecimals = 4;
    return StringUtils::FormatNumber(value, kMostDecimals, 0, false);
}

void Select(const std::vector<Ref<Button>>& buttons, int index) {
    // An index without a button selects nothing, which also covers an empty list. The signed size
    // keeps the comparison with an int free of conversions.
    if (index >= 0 && index < std::ssize(buttons)) buttons[index]->Select();
}

}  // namespace

void ScreenStatsSelection::Describe(Schema<ScreenStatsSelection>& schema) {
    schema.Field("m_archetypeButtons", &ScreenStatsSelection::m_archetypeButtons)
        .Field("m_skillButtons", &ScreenStatsSelection::m_skillButtons)
        .Field("m_statsTexts", &ScreenStatsSelection::m_statsTexts)
        .Field("m_playButton", &ScreenStatsSelection::m_playButton)
        .Field("m_player", &ScreenStatsSelection::m_player)
        .Field("songLabel", &ScreenStatsSelection::songLabel);
    schema.Action("OnStatsButtonPressed", &ScreenStatsSelection::OnStatsButtonPressed)
        .Action("OnSkillButtonPressed", &ScreenStatsSelection::OnSkillButtonPressed)
        .Action("ToggleAxeValueChanged", &ScreenStatsSelection::ToggleAxeValueChanged);
}

// Runs on each enabling, and gives up a frame at a time until the match is there, since the texts
// and the play button depend on it.
Routine ScreenStatsSelection::ShowOnceTheMatchExists() {
    while (!GameManager::instance) co_await NextFrame{};
    UpdateTexts();
    Select(m_archetypeButtons, ActiveArchetype());
    Select(m_skillButtons, 0);
}

void ScreenStatsSelection::OnFirstFrame() {
    m_playButton->clicked.Connect(*this, [this] { OnPlayPressed(); });
    if (!m_skillButtons.empty()) m_skillButtons.front()->Click();
    // Touch controls stay off while the screen is up; OnPlayPressed turns them on again.
    TouchControls::SetOn(false);
}

void ScreenStatsSelection::OnStatsButtonPressed(int archetype) {
    ActiveArchetype() = archetype;
    UpdateTexts();
}

void ScreenStatsSelection::OnSkillButtonPressed(int skill) {
    m_active_skill = skill;
    UpdateTexts();
}

void ScreenStatsSelection::OnPlayPressed() {
    Object().SetActive(false);
    GameManager& match = *GameManager::instance;
    match.m_state = GameManager::State::PLAYING;
    // Undoes what OnFirstFrame switched off.
    TouchControls::SetOn(true);
    // Every archetype has a skill of its own, which goes before the one that is on show.
    m_player->SetArchetype(match.GetPlayerStats(ActiveArchetype()));
}

void ScreenStatsSelection::ToggleAxeValueChanged(Ref<Toggle> toggle) {
    // The match may have no axe system, and the toggle then does nothing.
    if (const Ref<AxeSpawnSystem> axes = InstanceManager::Instance()->m_itemAxeSystem) {
        axes->Object().SetActive(toggle->isOn());
    }
}

void ScreenStatsSelection::SetSongLabel(const std::string& song) { songLabel->Get<Text>()->SetText("Song: " + song); }

void ScreenStatsSelection::UpdateTexts() {
    // A button can be pressed before the match exists. The choice is already stored by then, and
    // the waiting routine draws it later.
    if (!GameManager::instance) return;
    ShowArchetype();
    ShowSkill();
    // The texts are found by their place in Line, so the list needs nine entries, up to kSkill at
    // 8; at() throws if it is shorter.
    m_statsTexts.at(kSpare)->Object().SetActive(false);
    // Without music the label keeps what it last showed.
    if (const std::string song = Audio::CurrentMusic(); !song.empty()) SetSongLabel(song);
}

void ScreenStatsSelection::ShowArchetype() {
    const PlayerStats& stats = GameManager::instance->GetPlayerStats(ActiveArchetype());
    m_statsTexts.at(kArchetype)->SetText("Archetype : " + stats.name);
    m_statsTexts.at(kSpeed)->SetText("Speed : " + Number(stats.speed));
    m_statsTexts.at(kPaintArea)->SetText("Paint Area : " + Number(stats.paintArea));
    m_statsTexts.at(kWeight)->SetText("Weight : " + std::string(EnumName(stats.weight)));
}

void ScreenStatsSelection::ShowSkill() {
    // A skill's numbers are read from an instance, so a sample is made for each redraw and given
    // up again at once.
    SceneObject& sample = *Skill::CreateSkill(static_cast<SKILL_TYPE>(m_active_skill));
    // It has no owner, so it must never take a step.
    sample.SetActive(false);
    // Destroy comes before the reads below, so this method counts on the sample staying readable
    // until it returns.
    sample.Destroy();

    const Skill& skill = *sample.Get<Skill>();
    m_statsTexts.at(kSkillPaintArea)->SetText("Skill Paint Area : " + Number(skill.m_paintArea));
    // The strength on show is the length of the stun in seconds.
    m_statsTexts.at(kSkillStrength)->SetText("Skill Strength : " + Number(skill.m_stunSeconds));
    m_statsTexts.at(kCooldown)->SetText("Skill Cooldown : " + Number(skill.m_cooldown));
    m_statsTexts.at(kSkill)->SetText("Skill : " + skill.m_name);
}

}  // namespace smudgery
