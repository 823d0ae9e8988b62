#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class ParticleSystem;

/// Deactivates its object a while after each activation, which also hands a pooled object back.
class DisableInSeconds : public Component {
public:
    static void Describe(Schema<DisableInSeconds>& schema);

    float m_timeToDisable = 2;

private:
    void OnEnable() override { m_timer = m_timeToDisable; }
    void OnLateFrame() override;

    float m_timer = 0;
};

/// Stops its particle system after a while, and deactivates the object once the last particle has died.
class DisableParticleInSeconds : public Component {
public:
    static void Describe(Schema<DisableParticleInSeconds>& schema);

    float m_duration = 1;

private:
    void OnCreate() override;
    void OnEnable() override { m_timer = m_duration; }
    void OnLateFrame() override;

    float m_timer = 0;
    Ref<ParticleSystem> m_particle;
};

/// Removes itself, the component, a while after its creation. Its object stays.
class DestroyIn : public Component {
public:
    static void Describe(Schema<DestroyIn>& schema);

    float timeToDestroy = 2;

private:
    void OnCreate() override { Destroy(timeToDestroy); }
};

}  // namespace smudgery
