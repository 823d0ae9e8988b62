/*
 * Places one wall per use, at a spot scaled by the length of the aim. While the player aims,
 * ShowInput moves a marker to the same spot, made once on the first frame and then reused.
 */
#include "characters/skills/SkillWalls.h"

#include "characters/Player.h"
#include "characters/skills/Aiming.h"
#include "engine/assets/Schema.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {

static const Registration<SkillWalls> registration;

void SkillWalls::Describe(Schema<SkillWalls>& schema) {
    schema.Base<Skill>()
        .Field("m_wall", &SkillWalls::m_wall)
        .Field("m_previewObject", &SkillWalls::m_previewObject)
        .Field("m_distance", &SkillWalls::m_distance);
}

void SkillWalls::OnFirstFrame() {
    Skill::OnFirstFrame();
    m_previewInstance = InstantiateHidden(m_previewObject, Object());
}

bool SkillWalls::CanActivate() const { return IsAvailable() && m_player->grounded && m_wall; }

void SkillWalls::Execute(float z, float x) {
    // Activate can run the skill without asking CanActivate, so the template is checked again.
    if (!m_wall) return;
    const SceneObject& owner = m_player->Object();
    const bool aimed = z != 0 || x != 0;
    // The aim keeps its length: with an `m_distance` of 3, an aim of length 0.5 builds 1.5 units
    // away. Without an aim the wall stands the full 3 units behind the owner and takes the owner's
    // own rotation.
    const Vec3 way = aimed ? Vec3(x, 0, z) : -owner.Forward();
    const Quat rotation = aimed ? LookRotation(way) : owner.Rotation();
    OwnerColors().Tint(m_wall->Instantiate(owner.Position() + way * m_distance, rotation));
}

void SkillWalls::ShowInput(float z, float x) {
    const Vec3 aim(x, 0, z);
    Aiming::ShowMarker(m_previewInstance, m_player->GetPosition() + aim * m_distance, LookRotation(aim));
}

void SkillWalls::HideInput() {
    if (m_previewInstance) m_previewInstance->SetActive(false);
}

}  // namespace smudgery
