#pragma once

#include "characters/skills/movement/RammingSkill.h"

namespace smudgery {

/// A sprint.
class SkillSpeedUp : public RammingSkill {
public:
    static void Describe(Schema<SkillSpeedUp>& schema);

    SkillSpeedUp() : RammingSkill("character_speeder_skill", "Speeder") {}

    float GetAIRange() const override;

    /// A factor on the owner's speed.
    float m_speed = 1.2f;

private:
    void Execute(float z, float x) override;
    void Finish() override;
};

}  // namespace smudgery
