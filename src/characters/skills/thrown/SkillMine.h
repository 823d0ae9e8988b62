/*
 * Declares the mine skill, which supplies its template and aiming display to the loading and
 * throwing of ThrownSkill.
 */
#pragma once

#include "characters/skills/thrown/ThrownSkill.h"

namespace smudgery {

/// Lobs a sticky mine; unaimed, it drops at the owner's feet.
class SkillMine : public ThrownSkill {
public:
    static void Describe(Schema<SkillMine>& schema);

    void ApplyBoost() override;
    void ShowInput(float z, float x) override;
    void HideInput() override;

private:
    void OnFirstFrame() override;
    void Execute(float z, float x) override;
    bool BelongsInHand() const override { return IsAvailable(); }
    // Loaded() finds the pool to draw from by this template.
    Ref<SceneObject> ProjectileTemplate() const override { return m_mines; }

    Ref<SceneObject> m_mines;
    Ref<SceneObject> m_handMines;
    Ref<SceneObject> m_previewObjects;
    std::string m_throwSound = "throw";
    // Null until the first frame, which HideInput() allows for.
    Ref<SceneObject> m_previewInstance;
};

}  // namespace smudgery
