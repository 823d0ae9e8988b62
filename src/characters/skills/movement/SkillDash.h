#pragma once

#include "characters/skills/movement/RammingSkill.h"

namespace smudgery {

/// A straight rush that can't be steered.
class SkillDash : public RammingSkill {
public:
    static void Describe(Schema<SkillDash>& schema);

    SkillDash() : RammingSkill("character_dasher_skill", "Dash") {}

    float GetAIRange() const override { return m_meters; }

    // The dash covers this length in this time.
    float m_meters = 1;
    float m_seconds = 0.1f;

private:
    void Execute(float z, float x) override;
    void Finish() override;
};

}  // namespace smudgery
