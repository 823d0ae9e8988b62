/*
 * Runs the timer behind a totem's skill and leaves the effects to virtual methods. Activate sets
 * the timer and calls Execute; when the time is up, OnFrame calls Finish and begins the cool-down,
 * whose end activates the skill again. Disable breaks the cycle.
 */
#include "arena/trees/TreeSkill.h"

#include "app/Bus.h"
#include "arena/GrassManager.h"
#include "arena/trees/Tree.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"

namespace smudgery {

void TreeSkill::Describe(Schema<TreeSkill>& schema) {
    schema.Field("m_name", &TreeSkill::m_name)
        .Field("m_duration", &TreeSkill::m_duration)
        .Field("m_cooldown", &TreeSkill::m_cooldown);
}

Ref<SceneObject> TreeSkill::CreateSkill(TREE_SKILL_TYPE type) {
    const Ref<SceneObject> prefab = GrassManager::instance->GetTreeSkillPrefab(type);
    return prefab ? &prefab->Instantiate() : nullptr;
}

void TreeSkill::Execute() { m_tree->m_animation->PlayQueued("totem_skill"); }

void TreeSkill::Activate() {
    SwitchState(State::ACTIVATED);
    Execute();
}

void TreeSkill::Disable() {
    SwitchState(State::DISABLE);
    Remove();
}

void TreeSkill::SwitchState(State state) {
    m_state = state;
    switch (state) {
        case State::DISABLE: m_timer = 0; break;
        case State::COOLDOWN: m_timer = m_cooldown; break;
        case State::ACTIVATED: m_timer = m_duration; break;
    }
}

// GAME_OVER is the one signal listened for, so the type needs no check. Finish isn't called here.
void TreeSkill::OnBroadcastSignal(BroadcastEventType, const BroadcastEventInfo&) { SetEnabled(false); }

void TreeSkill::OnFirstFrame() { Bus::Listen(*this, {BroadcastEventType::GAME_OVER}); }

void TreeSkill::OnFrame() {
    if (m_state == State::DISABLE) return;
    m_timer -= Time::Delta();
    if (m_timer > 0) return;
    if (m_state == State::COOLDOWN) return Activate();
    Finish();
    // With a duration of 1 and a cool-down of 2, activations come about 3 seconds apart. Overshoot
    // is dropped, since SwitchState sets the timer afresh.
    SwitchState(State::COOLDOWN);
}

}  // namespace smudgery
