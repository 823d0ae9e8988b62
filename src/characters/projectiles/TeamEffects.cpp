/*
 * Effects and debris share one path: a copy is taken from the template's pool, placed, tinted in
 * the team's colours and only then switched on. An effect's template is looked up by name in the
 * team's scheme, and the copy is then scaled and played. Debris gets its template from the caller.
 */
#include "characters/projectiles/TeamEffects.h"

#include "characters/projectiles/Corpse.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/PoolManager.h"
#include "match/GameManager.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {

namespace {

/// The blast effects are authored for this radius.
constexpr float kAuthoredRadius = 2;

// Null when there is no template, no pool manager or no copy to be had, so callers test the
// result.
Ref<SceneObject> Spawn(Ref<SceneObject> prefab, int team, const Vec3& position, int poolSize) {
    if (!prefab || !PoolManager::instance) return nullptr;
    const Ref<SceneObject> copy = TakeFrom(PoolManager::instance->GetPool(prefab, poolSize), false);
    if (!copy) return nullptr;
    copy->SetPosition(position);
    GameManager::instance->GetTeamColorScheme(team).Tint(*copy);
    copy->SetActive(true);
    return copy;
}

}  // namespace

void TeamEffects::Play(std::string_view effectId, int team, const Vec3& position, float scale) {
    if (effectId.empty()) return;
    const Ref<SceneObject> prefab = GameManager::instance->GetTeamColorScheme(team).GetParticlePrefab(effectId);
    const Ref<SceneObject> effect = Spawn(prefab, team, position, 1);
    if (!effect) return;
    // A pooled copy may still have the scale of its last use, so it is set on each play.
    effect->SetLocalScale(Vec3(scale));
    if (const Ref<ParticleSystem> particles = effect->Get<ParticleSystem>()) particles->Play();
}

void TeamEffects::PlayBlast(std::string_view effectId, int team, const Vec3& position, float radius) {
    // A radius of 3 gives a scale of 1.5.
    Play(effectId, team, position, radius / kAuthoredRadius);
}

void TeamEffects::SpawnDebris(Ref<SceneObject> prefab, int team, const Vec3& position, int poolSize) {
    const Ref<SceneObject> debris = Spawn(prefab, team, position, poolSize);
    if (const Ref<Corpse> corpse = debris ? debris->Get<Corpse>() : nullptr) corpse->Explode();
}

}  // namespace smudgery
