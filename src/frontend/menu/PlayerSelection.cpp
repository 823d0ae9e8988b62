/*
 * Shows one character in the menu and reacts to two broadcasts. A colour event recolours the
 * figure. An archetype event is compared with the figure's own id: the match steps forward, and
 * waves if unlocked, while the others go back to where they started. SetUnlocked picks the view,
 * and SetArchetype stores the render set that the wave animation needs.
 */
#include "frontend/menu/PlayerSelection.h"

#include "app/Bus.h"
#include "characters/PlayerRenderSet.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "frontend/menu/MenuEvents.h"
#include "profile/colors/Colorize.h"
#include "profile/colors/ColorsManager.h"

namespace smudgery {
namespace {

const Registration<PlayerSelection> registration;

constexpr float kStepSeconds = 0.1f;

}  // namespace

void PlayerSelection::Describe(Schema<PlayerSelection>& schema) {
    schema.Field("m_archetype", &PlayerSelection::m_archetype)
        .Field("m_name", &PlayerSelection::m_name)
        .Field("m_description", &PlayerSelection::m_description)
        .Field("m_favoriteItem", &PlayerSelection::m_favoriteItem)
        .Field("m_favoriteItemDesc", &PlayerSelection::m_favoriteItemDesc)
        .Field("m_unlocked", &PlayerSelection::m_unlocked);
    schema.Action("PlayWaveAnimation", &PlayerSelection::PlayWaveAnimation);
}

void PlayerSelection::OnCreate() {
    Bus::Listen(*this, {BroadcastEventType::ARCHETYPE_SELECTED, BroadcastEventType::COLOR_SELECTED});
    // Both step targets are measured from this spot, so repeated selections don't make the figure
    // drift.
    m_startPos = Object().Position();
}

void PlayerSelection::OnFirstFrame() {
    // Applies the state that was set before the figure could hear a broadcast.
    SetUnlocked(m_unlocked);
    SetColor(ColorsManager::instance().GetSelectedPair());
}

void PlayerSelection::SetArchetype(std::string_view view) {
    m_renderSet = Get<PlayerRenderSet>();
    if (m_renderSet && !view.empty()) m_renderSet->SetView(view);
}

void PlayerSelection::SetUnlocked(bool unlocked) {
    m_unlocked = unlocked;
    // An id of "Dasher" would give the view "DasherLocked".
    SetArchetype(unlocked ? m_archetype : m_archetype + "Locked");
}

void PlayerSelection::SetColor(const ColorPair& colorPair) {
    if (const Ref<Colorize> colorize = Get<Colorize>()) colorize->SetColors(*colorPair.m_playerColor);
}

void PlayerSelection::PlayWaveAnimation() {
    if (m_renderSet && m_renderSet->animator()) m_renderSet->animator()->SetTrigger("selected");
}

void PlayerSelection::OnBroadcastSignal(BroadcastEventType, const BroadcastEventInfo& info) {
    if (const auto* color = info.As<ColorSelectedEvent>()) SetColor(color->m_colorPair);
    if (const auto* selection = info.As<ArchetypeSelectedEvent>()) {
        const bool selected = selection->m_archetype == m_archetype;
        if (selected && m_unlocked) PlayWaveAnimation();
        // Two routines at once would both write the position.
        m_coroutine.Stop();
        m_coroutine = StartRoutine(StepTo(selected ? m_startPos - kForward : m_startPos));
    }
}

// Starts from wherever the figure is, so an interrupted step turns round without a jump. With
// frames of 0.04 s the fractions are 0, 0.4 and 0.8; then the time is used up and the last line
// puts the figure exactly on the target.
Routine PlayerSelection::StepTo(Vec3 target) {
    co_await NextFrame{};
    const Vec3 from = Object().Position();
    for (float remaining = kStepSeconds; remaining > 0; remaining -= Time::Delta()) {
        Object().SetPosition(Lerp(from, target, 1 - remaining / kStepSeconds));
        co_await NextFrame{};
    }
    Object().SetPosition(target);
}

}  // namespace smudgery
