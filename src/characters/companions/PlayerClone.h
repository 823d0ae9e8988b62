#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class Animator;
class Player;
class SplatCreator;

/// A decoy that moves, and paints, as its master does.
class PlayerClone : public Component {
public:
    static void Describe(Schema<PlayerClone>& schema);

    int TeamId() const { return m_teamId; }
    int GetTeamId() const { return m_teamId; }
    int id() const { return m_id; }
    Vec3 GetPosition() const { return Object().Position(); }

    void SetPaintAreaScale(float scale);
    float GetPaintAreaScale() const;

    void Damage(int /*team*/, float /*damage*/) { OnDeath(); }
    void OnDeath();
    // Decoys are neither stunned nor pushed.
    void Stun(float) {}
    void AddExternalForce(const Vec3&) {}

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;

    Ref<Player> m_playerMaster;
    int m_teamId = 0;
    int m_id = -1;
    Ref<SplatCreator> m_splatCreator;
    Ref<Animator> m_animator;
};

}  // namespace smudgery
