/*
 * Moves the camera to whichever figure was selected last. The broadcast handler sets a target and
 * OnLateFrame closes in on it; an instant selection also places the camera there at once.
 */
#include "frontend/menu/CharacterSelectionCamera.h"

#include "app/Bus.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "frontend/menu/MenuEvents.h"

namespace smudgery {
namespace {

const Registration<CharacterSelectionCamera> registration;

constexpr float kFigureSpacing = 3;
constexpr float kGlideRate = 10;

}  // namespace

/// The start is taken here, because the first selection may move the camera before its first frame.
void CharacterSelectionCamera::OnCreate() {
    Bus::Listen(*this, {BroadcastEventType::ARCHETYPE_SELECTED});
    m_targetPos = m_startPosition = Object().Position();
}

void CharacterSelectionCamera::OnBroadcastSignal(BroadcastEventType, const BroadcastEventInfo& info) {
    const auto* selection = info.As<ArchetypeSelectedEvent>();
    if (!selection) return;
    // Counted from the start, not from the present place, so selections do not add up: index 2 is
    // 6 units to the right of it.
    m_targetPos = m_startPosition + kRight * (static_cast<float>(selection->m_index) * kFigureSpacing);
    if (selection->m_instant) Object().SetPosition(m_targetPos);
}

void CharacterSelectionCamera::OnLateFrame() {
    // A frame of 0.02 seconds covers a fifth of what remains, so the glide slows as it nears.
    Object().SetPosition(Lerp(Object().Position(), m_targetPos, Time::Delta() * kGlideRate));
}

}  // namespace smudgery
