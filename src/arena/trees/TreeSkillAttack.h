#pragma once

#include <vector>

#include "arena/trees/TreeSkill.h"

namespace smudgery {

class Pool;
class Projectile;

/// Lobs a volley of paint bombs onto the ground around its totem, preferring what the team doesn't hold.
class TreeSkillAttack : public TreeSkill {
public:
    static void Describe(Schema<TreeSkillAttack>& schema);

    void AnimationExecute() override;

private:
    void OnFirstFrame() override;

    std::vector<Vec3> FindTargets() const;
    void Throw(Projectile& bomb, const Vec3& target) const;
    void MarkLanding(Projectile& bomb) const;

    Ref<SceneObject> m_bombPrefab;
    Ref<SceneObject> m_bombTargetPrefab;
    int m_bombsCount = 3;
    float m_treeRangeArea = 0.5f;
    Ref<SceneObject> m_attackPivot;

    Pool* m_bombsPool = nullptr;
    Pool* m_bombTargetPool = nullptr;
};

}  // namespace smudgery
