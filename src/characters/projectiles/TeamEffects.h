#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

/// Pooled effects and debris in a team's colours. Nothing happens in a scene without a pool manager.
namespace smudgery::TeamEffects {

/// Plays the effect of that name in the team's scheme; an empty or unknown name plays nothing.
void Play(std::string_view effectId, int team, const Vec3& position, float scale);
/// The same, sized for a blast of that radius.
void PlayBlast(std::string_view effectId, int team, const Vec3& position, float radius);

/// Places a copy of the template, if there is one, and blows it apart when it is a Corpse.
void SpawnDebris(Ref<SceneObject> prefab, int team, const Vec3& position, int poolSize = 1);

}  // namespace smudgery::TeamEffects
