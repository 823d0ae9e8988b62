#pragma once

#include "characters/skills/HandItemSkill.h"

namespace smudgery {

class Sheep;

/// Throws an object that has a body of its own and lives on by itself: the sheep.
class SkillPlayerObject : public HandItemSkill {
public:
    static void Describe(Schema<SkillPlayerObject>& schema);

    /// Never ready when its object's template failed to load.
    bool CanActivate() const override { return IsAvailable() && m_object; }
    bool IsUnusable() const override { return !m_object; }
    void ApplyBoost() override;
    void ShowInput(float z, float x) override;
    void HideInput() override;
    float GetAIRange() const override { return m_maxDistance; }
    bool AIRangeRequiresAdjusment() const override { return true; }
    bool IsUsableAgainstTree() const override { return false; }
    bool StunsPlayers() const override { return false; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void Execute(float z, float x) override;
    /// Makes the object for the next throw, unless there is one.
    void PrepareObject();

    Ref<SceneObject> m_object;
    Ref<SceneObject> m_handItem;
    Ref<SceneObject> m_previewObject;
    float m_maxDistance = 1;
    std::string m_throwSound = "throw";

    Ref<SceneObject> m_previewInstance;
    Ref<SceneObject> m_objectInstance;
    Ref<Sheep> m_sheep;
};

}  // namespace smudgery
