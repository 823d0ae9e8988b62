#pragma once

#include <string>

#include "arena/trees/TreeEvent.h"
#include "engine/scene/Component.h"

namespace smudgery {

/// What a grown totem does for its team, in a cycle of activation and cool-down.
class TreeSkill : public Component, public IBroadcastListener {
public:
    enum class State { DISABLE, COOLDOWN, ACTIVATED };

    static void Describe(Schema<TreeSkill>& schema);

    /// A copy of the grid's template for the kind; null when it has none.
    static Ref<SceneObject> CreateSkill(TREE_SKILL_TYPE type);

    /// Queues the totem's skill clip, whose event calls AnimationExecute at the moment the effect should show.
    virtual void Execute();
    virtual void AnimationExecute() {}
    /// The end of an activation.
    virtual void Finish() {}
    /// The totem falls.
    virtual void Remove() { Finish(); }

    void Activate();
    void Disable();
    void SwitchState(State state);

    float GetCooldownDelta() const { return m_state == State::COOLDOWN ? m_timer / m_cooldown : 1; }
    float GetActivatedDelta() const { return isRunning() ? 1 - m_timer / m_duration : 1; }
    bool isRunning() const { return m_state == State::ACTIVATED; }
    const std::string& GetName() const { return m_name; }

    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;

    Ref<Tree> m_tree;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

    std::string m_name = "SkillName";
    float m_duration = 1;
    float m_cooldown = 2;
    float m_timer = 0;
    State m_state = State::DISABLE;
};

}  // namespace smudgery
