#pragma once

#include "characters/skills/Skill.h"

namespace smudgery {

/// Builds a wall where it is aimed, or else behind its owner.
class SkillWalls : public Skill {
public:
    static void Describe(Schema<SkillWalls>& schema);

    bool CanActivate() const override;
    bool IsUnusable() const override { return !m_wall; }
    void ShowInput(float z, float x) override;
    void HideInput() override;

private:
    void OnFirstFrame() override;
    void Execute(float z, float x) override;

    Ref<SceneObject> m_wall;
    Ref<SceneObject> m_previewObject;
    float m_distance = 3;
    Ref<SceneObject> m_previewInstance;
};

}  // namespace smudgery
