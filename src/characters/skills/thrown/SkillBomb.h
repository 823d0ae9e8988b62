#pragma once

#include "characters/skills/thrown/ThrownSkill.h"

namespace smudgery {

/// Lobs a bomb, or a virus bomb: where it is aimed, or else at the nearest enemy or enemy tree.
class SkillBomb : public ThrownSkill {
public:
    static void Describe(Schema<SkillBomb>& schema);

    void ApplyBoost() override;
    void ShowInput(float z, float x) override;
    void HideInput() override;
    bool AIRangeRequiresAdjusment() const override { return true; }
    bool IsUsableAgainstTree() const override;
    bool StunsPlayers() const override;

protected:
    void OnFirstFrame() override;
    void Execute(float z, float x) override;

private:
    Ref<SceneObject> ProjectileTemplate() const override { return m_bomb; }
    Vec3 AutoAim();

    Ref<SceneObject> m_bomb;
    Ref<SceneObject> m_handBomb;
    std::string m_throwSound = "throw";
};

}  // namespace smudgery
