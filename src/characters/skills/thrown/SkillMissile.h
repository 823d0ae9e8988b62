#pragma once

#include "characters/skills/thrown/ThrownSkill.h"

namespace smudgery {

/// Fires a missile that paints a straight stripe.
class SkillMissile : public ThrownSkill {
public:
    static void Describe(Schema<SkillMissile>& schema);

    void ApplyBoost() override;
    void ShowInput(float z, float x) override;
    void HideInput() override;
    bool StunsPlayers() const override;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void Execute(float z, float x) override;
    Ref<SceneObject> ProjectileTemplate() const override { return m_missiles; }
    Vec3 AutoAim();

    Ref<SceneObject> m_missiles;
    Ref<SceneObject> m_handItems;
    /// A bar one unit wide and one unit long, from its origin forward.
    Ref<SceneObject> m_previewObject;
    float m_previewWidth = 2;
    Ref<SceneObject> m_previewInstance;
};

}  // namespace smudgery
