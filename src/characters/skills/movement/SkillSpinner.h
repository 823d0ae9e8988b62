#pragma once

#include "characters/skills/movement/RammingSkill.h"

namespace smudgery {

/// The owner whirls like a top: faster, and slow to change course.
class SkillSpinner : public RammingSkill {
public:
    static void Describe(Schema<SkillSpinner>& schema);

    SkillSpinner() : RammingSkill("character_spinner_skill", "Spin") { m_pushForce = 0; }

    /// A factor on the owner's speed.
    float m_speed = 1.2f;
    /// Degrees a frame.
    Vec3 m_rotation{0, 20, 0};

private:
    void OnFrame() override;
    void Execute(float z, float x) override;
    void Finish() override;
};

}  // namespace smudgery
