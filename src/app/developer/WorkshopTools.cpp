/*
 * Ties buttons and bars in developer scenes to the running game: opening scenes, switching and
 * drawing the debug console, shooting, and showing rounds and scores. The four components don't
 * depend on one another. They keep no copy of what they show, but read the console, the player and
 * the match afresh in each frame.
 */
#include "app/developer/WorkshopTools.h"

#include "app/Launch.h"
#include "arena/projection/SplatManager.h"
#include "characters/Player.h"
#include "characters/projectiles/Weapon.h"
#include "engine/assets/Schema.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "foundation/debug/KIVOLogger.h"
#include "foundation/debug/SimpleConsole.h"
#include "frontend/hud/CutBar.h"
#include "match/GameManager.h"

namespace smudgery {

static const Registration<SceneLink, ConsoleSwitch, WeaponTrigger, SplatScoreBars> registration;

void SceneLink::Describe(Schema<SceneLink>& schema) { schema.Action("Open", &SceneLink::Open); }

void SceneLink::Open(const std::string& scene) { Launch::GoToScene(scene); }

void ConsoleSwitch::Describe(Schema<ConsoleSwitch>& schema) {
    schema.Field("m_top", &ConsoleSwitch::m_top).Action("ToggleConsole", &ConsoleSwitch::ToggleConsole);
}

void ConsoleSwitch::ToggleConsole() {
    // A reference to the shared console's own flag, so flipping it here opens or closes the
    // console for all who read it.
    bool& open = SimpleConsole::Instance().debugActive;
    open = !open;
    if (open) KIVO::KIVOLogger::LogInfo("Console", "Opened in " + Scene::Name());
}

void ConsoleSwitch::OnFrame() {
    // Worked out in each frame, so it follows a change of screen size: a share of 0.5 on a screen
    // 1080 high gives 540.
    SimpleConsole::Instance().OnGUI(RoundToInt(m_top * static_cast<float>(Screen::Height())));
}

// The flag lives in the shared console, so without this it would still read as open while nothing
// here draws it.
void ConsoleSwitch::OnDisable() { SimpleConsole::Instance().debugActive = false; }

void WeaponTrigger::Describe(Schema<WeaponTrigger>& schema) {
    schema.Field("m_player", &WeaponTrigger::m_player)
        .Field("m_magazine", &WeaponTrigger::m_magazine)
        .Action("Fire", &WeaponTrigger::Fire);
}

void WeaponTrigger::Fire() {
    if (!m_player->Object().IsActive() || !m_player->CanShoot()) return;
    const Vec3 ahead = m_player->Object().Forward();
    // Only the ground directions are passed; the height part of the facing is dropped.
    m_player->Shoot(ahead.x, ahead.z);
}

void WeaponTrigger::OnFirstFrame() { m_magazine->Setup(m_player->m_currentWeapon->m_maxNumRounds); }

void WeaponTrigger::OnFrame() { m_magazine->SetValue(m_player->m_currentWeapon->numLoadedRounds()); }

void SplatScoreBars::Describe(Schema<SplatScoreBars>& schema) { schema.Field("m_bars", &SplatScoreBars::m_bars); }

void SplatScoreBars::OnFrame() {
    // The layout is a square of cells, so its whole is the side times itself: with 8 cells a side,
    // a score of 16 fills 16 / 64 = 0.25 of the bar.
    constexpr float kWholeLayout = SplatManager::kScoreCells * SplatManager::kScoreCells;
    for (size_t channel = 0; channel < m_bars.size(); ++channel) {
        // A bar's position in the list is its channel, so there must be a score for each bar.
        m_bars[channel]->SetFillAmount(GameManager::instance->m_scores.at(channel) / kWholeLayout);
    }
}

}  // namespace smudgery
