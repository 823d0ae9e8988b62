#pragma once

#include "characters/skills/HandItemSkill.h"

namespace smudgery {

class Projectile;

/// A skill that throws pooled projectiles. It keeps the next one to itself, inactive, and lets go of each at its throw.
class ThrownSkill : public HandItemSkill {
public:
    bool CanActivate() const override;
    float GetAIRange() const override;
    bool IsUnusable() const override { return m_unloadable; }

    /// The one that the next press throws; null before the first frame.
    Ref<Projectile> projectile() const { return m_projectile; }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

    virtual Ref<SceneObject> ProjectileTemplate() const = 0;
    virtual bool BlastPaints() const;

    /// Takes a projectile from the pool unless it has one: an item can be aimed and pressed before its first frame.
    /// Null when its template failed to load, which was reported where it is named; such a skill is never ready.
    Projectile* Loaded();
    /// Sends the loaded projectile off from the owner's launch point, and loads the next; null when there is none.
    Projectile* Throw(const Vec3& direction, float shooterHeight, float restHeight);
    float LaunchHeight() const;

    Ref<Projectile> m_projectile;

private:
    /// Its projectile's template failed to load.
    bool m_unloadable = false;
};

}  // namespace smudgery
