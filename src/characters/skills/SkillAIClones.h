#pragma once

#include "characters/skills/Skill.h"

namespace smudgery {

/// Shows its owner's decoys while it runs.
class SkillAIClones : public Skill {
public:
    static void Describe(Schema<SkillAIClones>& schema);

private:
    void Execute(float, float) override { ShowClones(true); }
    void Finish() override { ShowClones(false); }
    void ShowClones(bool show);
};

}  // namespace smudgery
