/*
 * Tints its object in the selected player colour on the first frame, and again whenever a colour
 * event arrives, using the pair in the event.
 */
#include "frontend/menu/SelectedColorTint.h"

#include "app/Bus.h"
#include "engine/assets/Schema.h"
#include "frontend/menu/MenuEvents.h"
#include "profile/colors/ColorsManager.h"

namespace smudgery {

static const Registration<SelectedColorTint> registration;

void SelectedColorTint::OnCreate() { Bus::Listen(*this, {BroadcastEventType::COLOR_SELECTED}); }

// Covers the colour chosen before this object began to listen.
void SelectedColorTint::OnFirstFrame() { ColorsManager::instance().GetSelectedPair().m_playerColor->Tint(Object()); }

void SelectedColorTint::OnBroadcastSignal(BroadcastEventType, const BroadcastEventInfo& info) {
    if (const auto* color = info.As<ColorSelectedEvent>()) color->m_colorPair.m_playerColor->Tint(Object());
}

}  // namespace smudgery
