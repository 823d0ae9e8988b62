/*
 * Keeps shields up for the length of an activation. Execute sizes and enables the sphere collider,
 * shows the dome and raises the shields, and Finish reverses this. Finish also runs when the totem
 * falls, through the base's Remove, so it must cope with shields that are already down or were not
 * yet raised.
 */
#include "arena/trees/TreeSkillDefense.h"

#include "arena/GrassManager.h"
#include "arena/trees/Tree.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/physics/Collider.h"
#include "profile/colors/Colorize.h"

namespace smudgery {
namespace {

const Registration<TreeSkillDefense> registration;

/// The radius of the dome's model.
constexpr float kAreaRadius = 5.8f;
constexpr float kAreaLift = 0.1f;

}  // namespace

void TreeSkillDefense::Describe(Schema<TreeSkillDefense>& schema) {
    schema.Base<TreeSkill>()
        .Field("m_rangeArea", &TreeSkillDefense::m_rangeArea)
        .Field("m_mainTreeShield", &TreeSkillDefense::m_mainTreeShield)
        .Field("m_treesShield", &TreeSkillDefense::m_treesShield)
        .Field("m_area", &TreeSkillDefense::m_area);
}

void TreeSkillDefense::OnFirstFrame() {
    TreeSkill::OnFirstFrame();
    m_collision = Get<SphereCollider>();
    m_collision->SetEnabled(false);
}

void TreeSkillDefense::Execute() {
    TreeSkill::Execute();
    m_collision->SetRadius(m_rangeArea);
    m_collision->SetEnabled(true);
    ShowArea();
    SetShields(true);
}

void TreeSkillDefense::Finish() {
    TriggerArea("Finished");
    SetShields(false);
    // Null if the totem falls before OnFirstFrame has fetched the collider.
    if (m_collision) m_collision->SetEnabled(false);
}

void TreeSkillDefense::ShowArea() {
    m_area->SetTeam(m_tree->TeamId());
    SceneObject& area = m_area->Object();
    area.SetPosition(m_tree->Object().Position() + kUp * kAreaLift);
    // Dividing by the parent's scale keeps the dome's size in the world equal to the range: a
    // range of 5 gives about 0.86 under a parent of scale 1, and 0.43 under one of scale 2.
    area.SetLocalScale(m_rangeArea / kAreaRadius / area.Parent()->Scale());
    area.SetActive(true);
    TriggerArea("Restart");
}

void TreeSkillDefense::TriggerArea(const char* trigger) const {
    if (m_area && m_area->particle()) m_area->particle()->GetInChildren<Animator>()->SetTrigger(trigger);
}

void TreeSkillDefense::SetShields(bool raised) {
    m_tree->SetShieldEnable(raised && m_mainTreeShield);
    if (!m_treesShield || !GrassManager::instance) return;
    // Lowering searches with the same team, centre and radius as raising, so a change to any of
    // them in between could leave a shield up.
    GrassManager::instance->EnableTreeShieldsInRange(raised, m_tree->TeamId(), m_tree->Object().Position(),
                                                     m_rangeArea);
}

}  // namespace smudgery
