#pragma once

#include "arena/trees/TreeSkill.h"

namespace smudgery {

class ParticlePlaceholderColorize;
class SphereCollider;

/// Raises a shield over its totem and over the team's totems and characters nearby. Enemy projectiles stop at it.
class TreeSkillDefense : public TreeSkill {
public:
    static void Describe(Schema<TreeSkillDefense>& schema);

    void Execute() override;
    void Finish() override;

    float m_rangeArea = 5;

private:
    void OnFirstFrame() override;

    void ShowArea();
    void TriggerArea(const char* trigger) const;
    void SetShields(bool raised);

    bool m_mainTreeShield = true;
    bool m_treesShield = true;
    Ref<ParticlePlaceholderColorize> m_area;
    Ref<SphereCollider> m_collision;
};

}  // namespace smudgery
