/*
 * Polls the back keys in each frame and passes a request on to the button beside it through Press.
 */
#include "frontend/widgets/BackKey.h"

#include "app/FlowManager.h"
#include "engine/assets/Schema.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Button.h"

namespace smudgery {

static const Registration<BackKey> registration;

bool BackKey::IsAsked() { return Input::KeyPressed(Key::Escape) || Input::ActiveDevice().back.WasPressed(); }

void BackKey::OnFrame() {
    if (!IsAsked() || !FlowManager::Instance().IsIdle()) return;
    // An object without a button ignores the key, as does one whose button is disabled or covered.
    const Ref<Button> button = Get<Button>();
    if (button && button->interactable() && Service<UiSystem>().CanReach(*button)) button->Press();
}

}  // namespace smudgery
