#pragma once

#include "characters/skills/thrown/SkillBomb.h"

namespace smudgery {

class Animation;

/// The carried paint bucket: it empties as its carrier paints, and can be thrown with what is left.
class SkillBucket : public SkillBomb {
public:
    static void Describe(Schema<SkillBucket>& schema);

    void ReduceRemainingPaint(float value);

    // In tiles: a full bucket, and what is left.
    float m_paintDuration = 10;
    float m_paintRemaining = 10;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Execute(float z, float x) override;
    bool BlastPaints() const override { return true; }

    float m_animSpeedUp = 1.4f;
    Ref<Animation> m_animation;
    /// Thrown or emptied.
    bool done = false;
};

}  // namespace smudgery
