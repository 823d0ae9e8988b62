#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace smudgery {

class RigidBody;

/// Plays a pooled copy of an effect in a team's colours.
void PlayTeamEffect(Ref<SceneObject> effect, int teamId, const Vec3& position);

/// Receives the events of a totem's clips.
class TreeAnimationEvents : public Component {
public:
    static void Describe(Schema<TreeAnimationEvents>& schema);

    void OnSkillEffect();
    /// Plays "Particles/NAME_Green" for team 0, and "Particles/NAME_Orange" for any other.
    void OnSpawnParticle(const std::string& name);

    std::function<void()> m_skillEvent;
    int m_teamId = 0;
};

/// Fruit that drops off a totem, vanishes where it lands, and hangs ready again.
class TreeFruit : public Component {
public:
    static void Describe(Schema<TreeFruit>& schema);

    void Fall();
    void Hang();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnContactBegin(const Contact& contact) override;

    Vec3 m_initialPosition;
    Ref<RigidBody> m_rigidbody;
};

}  // namespace smudgery
