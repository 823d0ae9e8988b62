#pragma once

#include "characters/skills/Skill.h"

namespace smudgery {

/// A jump, a hover, and a slam that paints a disc and knocks enemies away. It runs until it has landed.
class SkillJumper : public Skill {
public:
    enum class JUMPER_STATE { INIT, JUMPING, FLY, DONW, PUSH };

    static void Describe(Schema<SkillJumper>& schema);

    float GetAIRange() const override;

private:
    void OnFrame() override;
    void Execute(float z, float x) override;
    void Finish() override;

    void Rise();
    void Hover();
    void Descend();
    void Slam();
    void PaintLanding(float radius);

    float m_jumpHeight = 3;
    float m_jumpUpDuration = 1;
    float m_jumpFlyDuration = 1;
    float m_jumpDownDuration = 0.5f;
    float m_pushForce = 0;
    std::string m_pushEffectId;

    JUMPER_STATE m_jumperState = JUMPER_STATE::INIT;
    float m_jumpTimer = 0;
};

}  // namespace smudgery
