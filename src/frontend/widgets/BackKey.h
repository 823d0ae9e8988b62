#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// Presses the button on its object when the player asks to go back, with Escape or a controller's B: only while a
/// tap could reach the button, and while no scene change is under way.
class BackKey : public Component {
public:
    static void Describe(Schema<BackKey>&) {}

    /// Whether the player asks to go back in this frame.
    static bool IsAsked();

private:
    void OnFrame() override;
};

}  // namespace smudgery
