/*
 * Turns completed presses into clicks. A release that completes runs Press, which plays the sound,
 * moves the selected mark and then calls the virtual Click; Toggle overrides that to flip its
 * state first. Calling Click directly makes the calls without the sound or the mark.
 */
#include "engine/ui/controls/Button.h"

#include "engine/assets/Schema.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Graphic.h"

namespace smudgery {

static const Registration<Button, Toggle> registration;

void Button::Describe(Schema<Button>& schema) {
    schema.Base<Control>().Field("onClick", &Button::m_onClick).Field("sound", &Button::m_sound);
    schema.Field("sink", &Button::m_sink).Field("selectedMark", &Button::m_selectedMark);
}

void Button::Click() {
    m_onClick.Invoke();
    clicked.Emit();
}

void Button::SetNormalColor(const Color& color) {
    if (auto* graphic = Object().Find<Graphic>()) graphic->SetColor(color);
}

void Button::Select() {
    // A button without a mark takes no part in the selection, and leaves its siblings' marks
    // alone.
    if (!m_selectedMark) return;
    if (const Ref<SceneObject> parent = Object().Parent()) {
        for (const Ref<SceneObject>& sibling : parent->Children()) {
            const Ref<Button> other = sibling->Get<Button>();
            if (other && other != this && other->m_selectedMark) other->m_selectedMark->SetActive(false);
        }
    }
    m_selectedMark->SetActive(true);
}

void Button::Press() {
    Audio::Play(m_sound);
    // Before the calls, so that a handler which selects another button has the last word.
    Select();
    Click();
}

void Button::OnRelease(bool completed) {
    m_pressed = false;
    if (completed) Press();
}

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Base<Button>().Field("isOn", &Toggle::m_isOn).Field("onChange", &Toggle::m_onChange);
    schema.Field("whenOn", &Toggle::m_whenOn).Field("whenOff", &Toggle::m_whenOff);
}

void Toggle::SetIsOn(bool on) {
    // `exchange` returns the old state, so setting what is already set ends here and doesn't call
    // `onChange`.
    if (std::exchange(m_isOn, on) == on) return;
    ShowState();
    m_onChange.Invoke();
}

void Toggle::Click() {
    // Flips first, so `onChange` runs before `onClick` and `clicked`, and their listeners read the
    // new state.
    SetIsOn(!m_isOn);
    Button::Click();
}

void Toggle::ShowState() {
    if (m_whenOn) m_whenOn->SetActive(m_isOn);
    if (m_whenOff) m_whenOff->SetActive(!m_isOn);
}

}  // namespace smudgery
