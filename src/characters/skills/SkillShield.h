#pragma once

#include "characters/skills/Skill.h"

namespace smudgery {

/// Keeps its owner from harm while it runs.
class SkillShield : public Skill {
public:
    static void Describe(Schema<SkillShield>& schema);

private:
    void Execute(float z, float x) override;
    void Finish() override;

    /// Shown while the skill runs. The owner's own shield visual follows the defending trees alone.
    Ref<SceneObject> m_bubble;
};

}  // namespace smudgery
