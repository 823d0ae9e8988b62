#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class Player;

/// Stops the character above it at the edge of the ground, as a player would by letting go of the stick. A bot can't:
/// it coasts blindly while it plans. A hard push still carries it over. An infected bot can't stop and doesn't steer,
/// so it is turned back instead, out of corners too.
class LedgeGuard : public Component {
public:
    static void Describe(Schema<LedgeGuard>& schema);

private:
    /// After the character has settled this frame's speed.
    int StepOrder() const override { return 10; }
    void OnFirstFrame() override;
    void OnFrame() override;

    void TurnRoundIfCornered();
    void KeepOnTheGround() const;
    /// Whether there is ground where that velocity is about to take the character.
    bool IsGroundAhead(const Vec3& velocity) const;

    /// The fastest push that it withstands at the edge.
    float m_grip = 0;
    Ref<Player> m_player;
    Vec3 m_spot;
    float m_secondsOnSpot = 0;
};

}  // namespace smudgery
