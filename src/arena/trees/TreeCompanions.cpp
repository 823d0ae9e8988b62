/*
 * Turns the events of a totem's clips into tinted effects, skill moments and falling fruit. The
 * events arrive through the names registered in the Describe methods, so renaming one breaks the
 * clips that use it. Tree supplies the team and the skill callback.
 */
#include "arena/trees/TreeCompanions.h"

#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "foundation/Pool.h"
#include "foundation/PoolManager.h"
#include "match/GameManager.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {

static const Registration<TreeAnimationEvents, TreeFruit> registration;

void PlayTeamEffect(Ref<SceneObject> effect, int teamId, const Vec3& position) {
    const Ref<SceneObject> copy = TakeFrom(PoolManager::instance->GetPool(effect, 2));
    if (!copy) return;
    copy->SetPosition(position);
    // Tinted on each use, since a pooled copy may last have played for another team.
    GameManager::instance->GetTeamColorScheme(teamId).Tint(*copy);
    if (const auto particles = copy->Get<ParticleSystem>()) particles->Play();
}

void TreeAnimationEvents::Describe(Schema<TreeAnimationEvents>& schema) {
    schema.Action("OnSkillEffect", &TreeAnimationEvents::OnSkillEffect);
    schema.Action("OnSpawnParticle", &TreeAnimationEvents::OnSpawnParticle);
}

void TreeAnimationEvents::OnSkillEffect() {
    // Empty until a skill is attached and again after the totem falls; calling an empty
    // std::function would throw.
    if (m_skillEvent) m_skillEvent();
}

void TreeAnimationEvents::OnSpawnParticle(const std::string& name) {
    const std::string path = "Particles/" + name + (m_teamId == 0 ? "_Green" : "_Orange");
    PlayTeamEffect(Assets::Template(path), m_teamId, Object().Position());
}

void TreeFruit::Describe(Schema<TreeFruit>& schema) {
    schema.Action("Fall", &TreeFruit::Fall).Action("Hang", &TreeFruit::Hang);
}

void TreeFruit::Fall() {
    if (m_rigidbody) m_rigidbody->SetKinematic(false);
}

void TreeFruit::Hang() {
    if (!m_rigidbody) return;
    m_rigidbody->SetPosition(m_initialPosition);
    // Speed left over from the last drop would otherwise carry into the next Fall.
    m_rigidbody->SetVelocity({});
    m_rigidbody->SetAngularVelocity({});
    m_rigidbody->SetKinematic(true);
}

// Taken at creation too, since a clip may hang the fruit in the very frame in which it first shows.
void TreeFruit::OnCreate() {
    m_rigidbody = Get<RigidBody>();
    m_initialPosition = Object().Position();
}

// Replaces the position read at creation, in case the object was moved into place since.
void TreeFruit::OnFirstFrame() { m_initialPosition = Object().Position(); }

void TreeFruit::OnContactBegin(const Contact&) {
    Object().SetActive(false);
    // Hang moves and freezes the fruit but doesn't show it, so it stays hidden until something
    // activates it again.
    Hang();
}

}  // namespace smudgery
