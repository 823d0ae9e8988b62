/*
 * Fades the blast sphere over DURATION and then switches its object off. Enabling it restarts the
 * time, so the same object can be used again. The pool it came from is kept in a PoolReturn
 * component.
 */
#include "characters/projectiles/BombExplosion.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/render/renderers/Renderer.h"
#include "foundation/GameObjectExt.h"
#include "foundation/Pool.h"

namespace smudgery {

namespace {

constexpr float kStartAlpha = 0.5f;

}  // namespace

static const Registration<BombExplosion> registration;

void BombExplosion::Describe(Schema<BombExplosion>& schema) {
    schema.Field("rend", &BombExplosion::rend).Field("baseColor", &BombExplosion::baseColor);
}

Pool* BombExplosion::originPool() const {
    const Ref<PoolReturn> ticket = Get<PoolReturn>();
    return ticket ? ticket->originPool() : nullptr;
}

void BombExplosion::SetOriginPool(Pool& pool) {
    GameObjectExt::ForceGetComponent<PoolReturn>(Object()).SetOriginPool(pool);
}

void BombExplosion::OnFrame() {
    time -= Time::Delta();
    // With 0.25 s of 0.5 s left, alpha is 0.25. The clamp keeps it from going below 0 in the last
    // frame.
    rend->material.SetColor(baseColor.WithAlpha(kStartAlpha * Clamp01(time / DURATION)));
    if (time <= 0) Object().SetActive(false);
}

}  // namespace smudgery
