/*
 * Watches the screen's orientation every frame and invokes one of two handlers when it differs
 * from the one last seen.
 */
#include "engine/ui/OrientationSwitch.h"

#include "engine/assets/Schema.h"
#include "engine/render/Screen.h"

namespace smudgery {

static const Registration<OrientationSwitch> registration;

void OrientationSwitch::Describe(Schema<OrientationSwitch>& schema) {
    schema.Field("onWide", &OrientationSwitch::m_onWide).Field("onUpright", &OrientationSwitch::m_onUpright);
}

void OrientationSwitch::OnEnable() {
    // An empty value equals neither orientation, so the check that follows always makes a call.
    m_wasUpright.reset();
    OnFrame();
}

void OrientationSwitch::OnFrame() {
    const bool upright = Screen::IsPortrait();
    // The new state is stored before the handler runs.
    if (std::exchange(m_wasUpright, upright) != upright) (upright ? m_onUpright : m_onWide).Invoke();
}

}  // namespace smudgery
