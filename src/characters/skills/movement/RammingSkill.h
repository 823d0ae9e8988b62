#pragma once

#include "characters/skills/Skill.h"

namespace smudgery {

class ParticlePlaceholderColorize;

/// A skill during which the owner paints with a wider brush, and stuns and shoves the enemies it runs into.
class RammingSkill : public Skill {
public:
    static void Describe(Schema<RammingSkill>& schema);

    float m_pushForce = 10;
    float m_pushArea = 2;

protected:
    /// `pose` is the animator's parameter for it.
    RammingSkill(const char* sound, const char* pose) : m_pose(pose) { m_useSound = sound; }

    void OnFirstFrame() override;
    void Execute(float z, float x) override;
    void Finish() override;

    /// An effect with an animator is told "Restart" and "Finished"; any other is played and stopped.
    Ref<ParticlePlaceholderColorize> m_effect;

private:
    void ShowEffect(bool show);

    const char* m_pose;
};

}  // namespace smudgery
