#pragma once

#include <vector>

#include "characters/input/APlayerInputController.h"
#include "engine/audio/Audio.h"
#include "engine/navigation/NavMesh.h"

namespace smudgery {

class Player;
class RigidBody;

/// The thrown pet, and the input source of its own body: it lands, grazes on enemy paint, then charges and bursts.
class Sheep : public APlayerInputController {
public:
    enum class State { FLYING, EATING, ATTACKING };

    static void Describe(Schema<Sheep>& schema);

    void Shoot(const Vec3& pos, const Vec3& dir, float magnitude, float maxDistance, float shooterHeight);
    void SearchNextEatingTarget();
    void Explode();
    State state() const { return m_state; }

    /// A factor on the body's walking speed.
    float m_eatingSpeed = 1;
    float m_initialEatingSpeed = 1;
    /// The flight time of a full throw, and the factor on gravity during it.
    float m_duration = 1;
    float m_parableWeigth = 3;

private:
    /// Before its body, which would otherwise die of a fall without a burst.
    int StepOrder() const override { return -1; }
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDisable() override { m_au.Stop(); }
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;

    void Land();
    void Eat();
    bool IsTargetStillEdible() const;
    void WalkToTarget();
    void StartAttack();
    bool BurstsOn(const Contact& contact) const;
    void Steer(const Vec3& direction);

    float m_eatingStateDuration = 5;
    float m_dashSpeed = 20;
    float m_maxDashDuration = 5;
    float m_approachDistance = 0.25f;
    float m_explosionRadius = 1;
    int m_damage = 1;
    float m_stun = 0;
    float m_pushForce = 1;
    std::string m_explosionEffectId;
    Ref<SceneObject> m_corpsePrefab;

    State m_state = State::EATING;
    float m_timer = 0;
    Vec3 m_speed;
    bool m_hasTarget = false;
    Vec2i m_tileTargetCoords;
    Vec3 m_tileTarget;
    NavPath m_path;
    size_t m_pathIndex = 0;
    /// The corner of the path that it walks to.
    Vec3 m_moveTarget;
    Ref<Player> m_player;
    Ref<RigidBody> m_rigidbody;
    SoundHandle m_au;
    bool m_burst = false;
};

}  // namespace smudgery
