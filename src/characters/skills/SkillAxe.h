#pragma once

#include "characters/skills/Skill.h"

namespace smudgery {

/// The axe item: a swing that stuns the enemies in front of its owner and fells an enemy tree there.
class SkillAxe : public Skill {
public:
    static void Describe(Schema<SkillAxe>& schema);

    /// The axe stays in the hand.
    bool HasFinished() const override { return false; }
    float GetAIRange() const override { return m_skillRange; }

    float m_skillRange = 0;
    /// To either side of the owner's facing.
    float m_skillAngle = 0;

private:
    void OnDisable() override { HideSlash(); }
    void Execute(float z, float x) override;

    void HitEnemies();
    bool FellTree();
    Routine ShowSlash();
    void HideSlash();

    float m_pushForce = 2;
    Ref<SceneObject> m_slashPivot;
};

/// Makes its owner drop the bucket it carries behind it.
class SkillDropAxe : public Skill {
public:
    static void Describe(Schema<SkillDropAxe>& schema);

private:
    void Execute(float z, float x) override;
};

}  // namespace smudgery
