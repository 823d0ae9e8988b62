#pragma once

#include <string>

#include "engine/assets/Handler.h"
#include "engine/math/Color.h"
#include "engine/scene/Signal.h"
#include "engine/ui/controls/Control.h"

namespace smudgery {

class Button : public Control {
public:
    static void Describe(Schema<Button>& schema);

    /// Makes the calls of a tap: the authored `onClick`, then `clicked`.
    virtual void Click();
    /// Answers as to a tap, for a key or a controller's button that stands in for one: the sound, the selection and
    /// the calls.
    void Press();

    /// Colours the graphic on the button's own object.
    void SetNormalColor(const Color& color);

    /// Makes this the selected one of the buttons under its parent, as a tap does; it shows its `selectedMark`.
    void Select();

    float Sink() const override { return m_pressed ? m_sink : 0; }

    /// Listeners added from code: `clicked.Connect(*this, [this] { ... })`, `clicked.Disconnect(*this)`.
    Signal<> clicked;

private:
    void OnPress(const Pointer&) override { m_pressed = true; }
    void OnMove(const Pointer&, bool inside) override { m_pressed = inside; }
    void OnRelease(bool completed) override;

    Handler m_onClick;
    std::string m_sound = "click";
    float m_sink = 8;
    Ref<SceneObject> m_selectedMark;
    bool m_pressed = false;
};

/// A button that flips between on and off, and shows one of two objects accordingly.
class Toggle : public Button {
public:
    static void Describe(Schema<Toggle>& schema);

    bool isOn() const { return m_isOn; }
    /// A change calls the authored `onChange`.
    void SetIsOn(bool on);

    void Click() override;

private:
    void OnCreate() override { ShowState(); }
    void ShowState();

    bool m_isOn = false;
    Ref<SceneObject> m_whenOn;
    Ref<SceneObject> m_whenOff;
    Handler m_onChange;
};

}  // namespace smudgery
