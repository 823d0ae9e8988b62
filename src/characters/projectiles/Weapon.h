#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class ArchMesh;
class Pool;
class Projectile;

/// A gun with a magazine that reloads over time. Each cartridge fires a burst of projectiles.
class Weapon : public Component {
public:
    static void Describe(Schema<Weapon>& schema);

    void Shoot(float x, float z, Ref<SceneObject> anchor, int playerId, int teamId, Ref<Collider> col);
    /// Never without its bullet, whose template failed to load.
    bool CanShoot() const { return m_bulletPool && m_numRounds > 0; }
    void ShowAim(bool show, float x, float z);

    float GetRange() const;
    float GetDamage() const;
    /// From the weapon to where a shot with that aim ends.
    Vec3 CalculateShootVector(float x, float z) const;
    /// A bell-shaped draw.
    static float NormalRandom(float min, float max);

    int numLoadedRounds() const { return m_numRounds; }
    /// Until the next cartridge is loaded.
    float reloadTime() const { return m_reloadTime; }

    int m_maxNumRounds = 2;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    Routine DelayedShoot(float x, float z, Ref<SceneObject> anchor, int playerId, int teamId, Ref<Collider> col);
    /// The angle of one projectile of a burst, within `spread` to either side.
    float SpreadAngle(float spread, int index) const;

    Ref<SceneObject> m_bullet;
    float m_reloadDuration = 1;
    int m_burst = 1;
    float m_burstDelay = 0;
    float m_spreadX = 0;
    float m_spreadY = 0;
    bool m_uniformSpread = false;
    Ref<ArchMesh> m_shootingArea;
    Ref<ArchMesh> m_explosionArea;

    Ref<Projectile> m_baseProjectile;
    Pool* m_bulletPool = nullptr;
    int m_numRounds = 0;
    float m_reloadTime = 0;
};

}  // namespace smudgery
