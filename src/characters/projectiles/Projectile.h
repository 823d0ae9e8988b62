#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

class ParticlePlaceholderColorize;
class Player;
class RigidBody;

/// Whatever is thrown or fired: it flies, may stick, and explodes or hits. It is pooled, and has its authored values
/// again whenever it has been deactivated.
class Projectile : public Component {
public:
    enum class MovementType { STRAIGHT_LINE, PARABLE };

    static void Describe(Schema<Projectile>& schema);

    /// The upward speed that takes something from `shooterHands` down to `objectYBelowSize` in that time, under
    /// gravity times `parableHeight`.
    static float CalculateParableV0(float shooterHands, float shootDuration, float objectYBelowSize,
                                    float parableHeight);
    /// The time for a throw of that length, where a throw of `maxDistance` takes `duration`.
    static float FlightTime(float duration, float magnitude, float maxDistance);

    /// Flies `dir` times `magnitude` far. `shooterHeight` is that of `pos` above the ground, and `objectYBelowSize`
    /// that of the projectile's centre when it rests.
    void Shoot(const Vec3& pos, const Vec3& dir, float magnitude, int playerId, int teamId, Ref<Collider> toIgnore,
               float shooterHeight, float objectYBelowSize);

    /// Lights the fuse, once a flight.
    void StartDelayedExplosion();
    /// Explodes now, whatever is left of the fuse.
    void Explosion();
    /// The blast alone; the projectile stays.
    void Explode();

    /// Makes the blast's radius and stun larger than authored by that share.
    void BoostBlast(float boost);
    void RestoreAuthoredValues();

    const Vec3& speed() const { return m_speed; }
    int teamId() const { return m_teamId; }
    bool Stopped() const { return m_stopped; }

    int m_damage = 1;
    float m_stun = 0;
    float m_pushForce = 1;
    /// The radius of the virus cloud that the blast leaves; 0 for none.
    float m_virusArea = 0;
    float m_virusDuration = 0;
    MovementType m_movement = MovementType::STRAIGHT_LINE;
    /// The flight time of a throw of `m_maxDistance`.
    float m_duration = 1;
    float m_maxDistance = 0;
    /// The factor on gravity.
    float m_parableWeigth = 3;
    /// 0 for one that doesn't explode.
    float m_explosionRadius = 0;
    bool m_explosionPaints = true;
    float m_explosionDelay = 0;
    bool m_sticky = false;
    bool m_canKillTree = false;
    bool m_instaKillTree = false;
    std::string m_shootSound = "item_missile_flying";

    // As authored, for the boosts to scale.
    float m_initialExplosionRadius = 0;
    float m_initialStun = 0;
    float m_initialVirusArea = 0;
    float m_initialVirusDuration = 0;

    Vec3 m_speed;
    int m_teamId = 0;
    /// -1 for a tree's.
    int m_playerId = 0;

protected:
    void OnDisable() override;
    /// Returns how many tiles changed team.
    virtual int PaintExplosion();
    virtual void SpawnCorpse();
    /// Ends a flight that has left the level.
    virtual void OnLost() { Object().SetActive(false); }

private:
    struct OwnCollider {
        Ref<Collider> collider;
        bool authoredAsTrigger = false;
    };

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void OnTriggerBegin(Collider& other) override;

    // ProjectileContacts.cpp.
    /// False for anything but a character, a tree's shield or a bucket.
    bool MeetSpecial(const Collider& other);
    void MeetEnemy(Player& enemy);
    void ApplyEffects(Player& character) const;
    void MeetShield(const Collider& shield);
    void StrikeObstacle(Collider& obstacle);
    void StrikeTree(Collider& tree) const;
    void BreakUp();

    void Stick(const Vec3& normal, Collider& surface);
    void ComeLoose();
    void IgnoreThrower(Ref<Collider> thrower);

    Routine BurnFuse();
    void ShowFuse();
    static void PlayEffect(Ref<ParticlePlaceholderColorize> holder, bool play);
    void Detonate();
    bool MayPaint() const;
    bool IsExplosive() const { return m_explosionRadius > 0; }

    std::string m_explosionParticleId;
    std::string m_explosionSound = "explosion";
    Ref<ParticlePlaceholderColorize> m_idleParticle;
    Ref<ParticlePlaceholderColorize> m_loadExplosionParticle;
    Ref<SceneObject> m_corpse;
    bool m_initialExplosionPaints = true;

    Ref<RigidBody> m_rigidbody;
    std::vector<OwnCollider> m_collider;
    Ref<Collider> colToIgnore;
    Ref<Collider> m_stickCollider;
    Vec3 m_launchPoint;
    bool m_stopped = false;
    bool m_exploding = false;
    RoutineHandle m_delayCoroutine;
    /// What is left of a straight flight.
    float m_time = 0;
};

}  // namespace smudgery
