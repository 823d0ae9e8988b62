#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// The root of a scene's on-screen sticks and buttons. While it is off they are invisible and feed nothing, but they
/// stay active and in place.
class TouchControls : public Component {
public:
    static void Describe(Schema<TouchControls>& schema);

    /// Does nothing in a scene without touch controls.
    static void SetOn(bool on);
    static bool IsOn();

private:
    void OnCreate() override;
    void Show();

    bool m_on = false;
};

}  // namespace smudgery
