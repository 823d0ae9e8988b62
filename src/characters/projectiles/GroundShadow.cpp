#include "characters/projectiles/GroundShadow.h"

#include "engine/assets/Schema.h"
#include "engine/physics/Physics.h"

namespace smudgery {

namespace {

constexpr float kReach = 20;
/// The search starts above the object, which may have its origin on the ground.
constexpr float kHeadroom = 0.25f;
/// Clear of the paint.
constexpr float kLift = 0.05f;

}  // namespace

static const Registration<GroundShadow> registration;

void GroundShadow::Describe(Schema<GroundShadow>& schema) { schema.Field("m_shadow", &GroundShadow::m_shadow); }

void GroundShadow::OnLateFrame() {
    const Ray down{Object().Position() + kUp * kHeadroom, -kUp};
    const auto ground = Physics::Raycast(down, kReach, LayerMask::Of({"Ground", "Wall"}), Triggers::Ignore);
    m_shadow->SetActive(ground.has_value());
    if (!ground) return;
    m_shadow->SetPosition(ground->point + kUp * kLift);
    m_shadow->SetRotation({});
}

}  // namespace smudgery
