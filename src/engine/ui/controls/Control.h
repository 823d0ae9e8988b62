#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace smudgery {

/// Something that one finger at a time can press: on its object's rectangle, or on a graphic below it.
class Control : public Component {
public:
    static void Describe(Schema<Control>& schema);

    /// The control that a touch on this object goes to: the nearest enabled one on it or above it.
    static Ref<Control> Around(Ref<SceneObject> object);

    /// One that is not is drawn grey, and swallows touches without answering.
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    /// How far the control is drawn pushed down, in canvas units.
    virtual float Sink() const { return 0; }

    // For the pointer router. Every press ends in one release; `completed` is false when the finger ended up elsewhere
    // or the press was cancelled.
    virtual void OnPress(const Pointer&) {}
    virtual void OnMove(const Pointer&, bool /*inside*/) {}
    virtual void OnRelease(bool /*completed*/) {}

private:
    bool m_interactable = true;
};

}  // namespace smudgery
