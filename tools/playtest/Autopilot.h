#pragma once

#include "engine/scene/Component.h"
#include "match/Difficulty.h"

namespace smudgery {

class GoapAgent;

/// Lets a bot's brain work the human's controls, so that the game still takes the character for the player's.
class Autopilot : public Component {
public:
    /// Gives the human's character the brain and the handling of this match's enemies of that tier, in place of an
    /// earlier autopilot's. Throws outside a match.
    static void Engage(Difficulty::Level tier);

private:
    /// After the agent has written its input, and before the character reads the human's.
    int StepOrder() const override { return -1; }
    void OnFrame() override;

    void Fit(const SceneObject& bot);

    Ref<GoapAgent> m_agent;
    Ref<SceneObject> m_brain;
};

}  // namespace smudgery
