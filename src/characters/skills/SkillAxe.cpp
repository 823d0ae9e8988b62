/*
 * Resolves a swing of the axe at the moment of use, then leaves only its picture to run on.
 * Execute strikes the enemies and looks for a tree at once, while ShowSlash fades and turns the
 * drawn swing over the following frames. The range and angle that decide the hits also shape the
 * drawn sector. That sector belongs to the owner, so HideSlash has to put it away on every way
 * out. A second, smaller skill has the owner drop its bucket.
 */
#include "characters/skills/SkillAxe.h"

#include "app/InstanceManager.h"
#include "arena/GrassManager.h"
#include "characters/Player.h"
#include "characters/projectiles/ArchMesh.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/renderers/Renderer.h"
#include "match/pickups/AxeSpawnSystem.h"

namespace smudgery {

namespace {

constexpr float kSlashDuration = 0.25f;
constexpr float kSlashHalfSweep = 90;
constexpr float kBucketDropBehind = 2;

}  // namespace

static const Registration<SkillAxe, SkillDropAxe> registration;

void SkillAxe::Describe(Schema<SkillAxe>& schema) {
    schema.Base<Skill>()
        .Field("m_skillRange", &SkillAxe::m_skillRange)
        .Field("m_skillAngle", &SkillAxe::m_skillAngle)
        .Field("m_pushForce", &SkillAxe::m_pushForce)
        .Field("m_slashPivot", &SkillAxe::m_slashPivot);
}

void SkillAxe::Execute(float, float) {
    StartRoutine(ShowSlash());
    HitEnemies();
    if (!FellTree()) return;
    // Reached only when a tree was felled; striking enemies alone adds no cooldown to the spawn
    // system, which may also be absent.
    if (const Ref<AxeSpawnSystem> spawner = InstanceManager::Instance()->m_itemAxeSystem) spawner->AddNewCooldown();
    HideSlash();
}

void SkillAxe::HitEnemies() {
    for (const Ref<Player>& enemy : ExposedEnemiesWithin(m_skillRange)) {
        const Vec3 way = enemy->GetPosition() - m_player->GetPosition();
        // The angle is unsigned, so an `m_skillAngle` of 60 reaches 60 degrees to the left and 60
        // to the right.
        if (Angle(m_player->Object().Forward(), way) <= m_skillAngle) Strike(*enemy, m_pushForce);
    }
}

bool SkillAxe::FellTree() {
    const Vec3 origin = m_player->bulletAnchor->Position();
    const std::vector<Ref<Collider>> trees = Physics::OverlapSphere(origin, m_skillRange, LayerMask::Of({"Tree"}));
    if (trees.empty()) return false;
    const Collider& trunk = *trees.front();
    if (Angle(m_player->Object().Forward(), trunk.Object().Position() - origin) >= m_skillAngle) return false;

    GrassManager& grid = *GrassManager::instance;
    const int index = grid.GetTreeIndex(trunk);
    // The sign has to be tested before the index is used to look up a team: a negative one means
    // that the grid doesn't know this trunk.
    if (index < 0 || !TeamCompareFunctions::EnemyTeam(grid.GetTreeTeamId(index), m_player->TeamId())) return false;
    grid.CleanTree(index, true);
    return true;
}

Routine SkillAxe::ShowSlash() {
    const Ref<ArchMesh> sector = m_player->m_shootingArea;
    sector->Object().SetActive(true);
    // The swing reaches its half-angle to either side of the facing, and the sector opens its whole angle.
    sector->SetAngle(2 * m_skillAngle);
    sector->SetRadius(m_skillRange);
    sector->RegenerateIfDirty();
    m_slashPivot->SetActive(true);

    const Ref<Renderer> renderer = sector->Get<Renderer>();
    const Color color = renderer->material.GetColor();
    // `left` is the share of the swing still to go, and it sets both opacity and angle. The pivot
    // therefore turns from +90 to -90 degrees: at 0.125 s `left` is 0.5, the angle 0 and the
    // sector half faded.
    for (float left = 1; left > 0; left -= Time::Delta() / kSlashDuration) {
        renderer->material.SetColor(color.WithAlpha(left));
        m_slashPivot->SetLocalRotation(AngleAxis(Lerp(-kSlashHalfSweep, kSlashHalfSweep, left), kUp));
        co_await NextFrame{};
    }
    // The loop ends before it draws a share of 0, so the last step of the fade is made here.
    renderer->material.SetColor(color.WithAlpha(0));
    HideSlash();
}

void SkillAxe::HideSlash() {
    // OnDisable calls this too, whether or not a swing was ever shown, hence the checks on each
    // reference.
    if (m_slashPivot) m_slashPivot->SetActive(false);
    if (m_player && m_player->m_shootingArea) m_player->m_shootingArea->Object().SetActive(false);
}

void SkillDropAxe::Describe(Schema<SkillDropAxe>& schema) { schema.Base<Skill>(); }

void SkillDropAxe::Execute(float, float) {
    // One unit up and two back: an owner at the origin that faces +z drops it at (0, 1, -2).
    m_player->DropPaintBucket(m_player->GetPosition() + kUp - m_player->Object().Forward() * kBucketDropBehind);
}

}  // namespace smudgery
