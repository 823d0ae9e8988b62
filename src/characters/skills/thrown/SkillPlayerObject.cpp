/*
 * Throws an object that is made ahead of time, kept hidden and given up at the throw.
 * PrepareObject() builds it on the first frame and again when the skill is next aimed or pressed,
 * so a throw does not refill at once. A Sheep on the object gets the arc flight and the speed
 * boost; an object without one just appears at the aimed spot.
 */
#include "characters/skills/thrown/SkillPlayerObject.h"

#include "characters/Player.h"
#include "characters/companions/Sheep.h"
#include "characters/skills/Aiming.h"
#include "engine/assets/Schema.h"
#include "engine/physics/Collider.h"

namespace smudgery {

namespace {

constexpr float kShooterHeight = 0.5f;
constexpr float kArcRestHeight = 0.25f;

}  // namespace

static const Registration<SkillPlayerObject> registration;

void SkillPlayerObject::Describe(Schema<SkillPlayerObject>& schema) {
    schema.Base<HandItemSkill>()
        .Field("m_object", &SkillPlayerObject::m_object)
        .Field("m_handItem", &SkillPlayerObject::m_handItem)
        .Field("m_previewObject", &SkillPlayerObject::m_previewObject)
        .Field("m_maxDistance", &SkillPlayerObject::m_maxDistance)
        .Field("m_throwSound", &SkillPlayerObject::m_throwSound);
}

void SkillPlayerObject::OnFirstFrame() {
    HandItemSkill::OnFirstFrame();
    m_previewInstance = InstantiateHidden(m_previewObject, Object());
    CreateHandObject(m_handItem);
    PrepareObject();
}

void SkillPlayerObject::OnDestroy() {
    HandItemSkill::OnDestroy();
    // Only an object still waiting is destroyed; thrown ones were let go of in Execute() and
    // outlive the skill.
    if (m_objectInstance) m_objectInstance->Destroy();
}

void SkillPlayerObject::PrepareObject() {
    if (m_objectInstance) return;
    m_objectInstance = InstantiateHidden(m_object, nullptr);
    if (!m_objectInstance) return;
    m_sheep = m_objectInstance->Get<Sheep>();
    if (const Ref<Player> body = m_objectInstance->Get<Player>()) {
        // Team and collision are settled while the object is hidden, so it neither appears on the
        // wrong side nor bumps into its thrower.
        body->SetTeamId(m_player->TeamId());
        body->m_collider->IgnoreCollision(*m_player->m_collider);
    }
    ApplyBoost();
}

void SkillPlayerObject::ApplyBoost() {
    // Starts from the initial speed so that calls do not compound: 2 with a boost of 0.25 is 2.5
    // every time.
    if (m_sheep && m_player) m_sheep->m_eatingSpeed = m_sheep->m_initialEatingSpeed * (1 + m_player->m_boostSheepSpeed);
}

void SkillPlayerObject::Execute(float z, float x) {
    PrepareObject();
    if (!m_objectInstance) return;
    const Vec3 aim(x, 0, z);
    // Emptying the member gives up ownership and lets PrepareObject() make another. m_sheep still
    // points at the thrown sheep, which the launch below needs.
    SceneObject& thrown = *std::exchange(m_objectInstance, nullptr);
    // Places it at the landing spot: an aim of 0.5 with a maximum distance of 6 is 3 units from
    // the player.
    thrown.SetPosition(m_player->GetPosition() + aim * m_maxDistance);
    thrown.SetActive(true);
    if (m_sheep) m_sheep->Shoot(m_player->bulletAnchor->Position(), aim, m_maxDistance, m_maxDistance, kShooterHeight);
    PlaySound(m_throwSound);
}

void SkillPlayerObject::ShowInput(float z, float x) {
    // Fetches the next object after a throw, so that the arc is drawn from its own sheep's values.
    PrepareObject();
    const Vec3 offset = Vec3(x, 0, z) * m_maxDistance;
    Aiming::ShowMarker(m_previewInstance, m_player->GetPosition() + offset, m_player->Object().Rotation());
    if (m_sheep) Aiming::ShowArc(*m_player, offset, {m_sheep->m_duration, m_sheep->m_parableWeigth, kArcRestHeight});
}

void SkillPlayerObject::HideInput() {
    if (m_previewInstance) m_previewInstance->SetActive(false);
    Aiming::HideArc(*m_player);
}

}  // namespace smudgery
