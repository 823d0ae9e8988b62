#include "frontend/widgets/BackKey.h"

#include "app/FlowManager.h"
#include "engine/assets/Schema.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Button.h"

namespace smudgery {

static const Registration<BackKey> registration;

/// Whether a tap on its middle goes to it.
static bool CanReach(const Button& button) {
    const UiSystem& ui = Service<UiSystem>();
    for (const CanvasItem& item : ui.Items()) {
        if (item.control != &button) continue;
        return item.alpha > 0 && Control::Around(ui.ObjectAt(item.ScreenRect().Center())) == &button;
    }
    return false;
}

bool BackKey::IsAsked() { return Input::KeyPressed(Key::Escape) || Input::ActiveDevice().back.WasPressed(); }

void BackKey::OnFrame() {
    if (!IsAsked() || !FlowManager::Instance().IsIdle()) return;
    const Ref<Button> button = Get<Button>();
    if (button && button->interactable() && CanReach(*button)) button->Click();
}

}  // namespace smudgery
