#pragma once

#include "characters/skills/Skill.h"

namespace smudgery {

/// A skill whose owner holds a model of it while it is ready.
class HandItemSkill : public Skill {
public:
    static void Describe(Schema<HandItemSkill>& schema);

    void SwitchState(State newState) override;
    void SetSaved(bool saved) override;
    /// Takes the model out of the hand until the skill is ready again.
    void RemoveHandObject();

    Ref<SceneObject> handObject() const { return m_handObject; }

protected:
    void OnDestroy() override;
    /// Nothing for a template that failed to load: the skill works without the model.
    void CreateHandObject(Ref<SceneObject> prefab);
    virtual bool BelongsInHand() const { return IsAvailable() && !m_saved; }

private:
    void RefreshHandObject();

    /// The name of a part of the owner's model.
    std::string m_handAnchor;
    Ref<SceneObject> m_handObject;
};

}  // namespace smudgery
