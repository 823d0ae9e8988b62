#pragma once

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Texture.h"

namespace smudgery {

/// The white picture of that look, made once a run.
const TexturePtr& ParticleTexture(ParticleLook look);

}  // namespace smudgery
