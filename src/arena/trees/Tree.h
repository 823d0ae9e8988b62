#pragma once

#include <vector>

#include "arena/trees/TreeEvent.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace smudgery {

class Animation;
class Colorize;
class MeshRenderer;
class TreeAnimationEvents;
class TreeSkill;

/// The looks of a totem of one kind: entry k shows while k + 1 hits remain.
struct TreeTeamObject {
    static void Describe(Schema<TreeTeamObject>& schema);

    TREE_SKILL_TYPE m_skill = TREE_SKILL_TYPE::NONE;
    std::vector<Ref<SceneObject>> m_treeByTeam;
};

/// The totem of a tree area. The grid decides when it grows, is hit and falls.
class Tree : public Component {
public:
    static void Describe(Schema<Tree>& schema);

    void SetTeam(int teamId);
    void Grow(TREE_SKILL_TYPE type);
    /// Ignored under a shield, without hits left, and once the match is over.
    void Hit();
    void Die();
    void SetShieldEnable(bool enable) { m_enabledShield = enable; }

    int remainingHits() const { return m_remainingHits; }
    /// -1 while dormant.
    int TeamId() const { return m_teamId; }
    TREE_SKILL_TYPE SkillType() const { return m_skillType; }
    bool EnabledShield() const { return m_enabledShield; }

    /// Of the hit level that shows.
    Ref<Collider> m_collider;
    /// Null while dormant.
    Ref<TreeSkill> m_skill;
    /// Outlasts the fall, as the kind that the next lottery leaves out.
    TREE_SKILL_TYPE m_skillType = TREE_SKILL_TYPE::NONE;
    TREE_SKILL_TYPE m_fixedSkillType = TREE_SKILL_TYPE::NONE;
    Ref<Animation> m_animation;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void CreateSkill(TREE_SKILL_TYPE type);
    void ShowHitLevel();
    Routine ActivateSkill();
    Routine BouncePlane();
    Routine BlinkPlane();
    Routine ShakePlane();

    Ref<MeshRenderer> m_treePlane;
    Ref<MeshRenderer> m_iconTreePlane;
    Ref<TreeAnimationEvents> m_animEventsReciever;
    Ref<Colorize> m_colorize;
    int m_hits = 3;
    float m_skillActivationDelay = 0.5f;
    /// By kind, from PAINT on.
    std::vector<Sprite> m_miniMapTextures;
    std::vector<TreeTeamObject> m_skillMeshes;
    /// By team.
    std::vector<Ref<SceneObject>> m_explosionParticles;

    int m_teamId = -1;
    int m_remainingHits = 3;
    bool m_enabledShield = false;
    std::vector<Ref<SceneObject>> m_currentSkillMesh;
    Vec3 m_treePlaneLocalScale{1};
    Quat m_treePlaneLocalRotation;
    Color m_treePlaneColor;
    RoutineHandle m_activation;
    RoutineHandle m_blink;
};

}  // namespace smudgery
