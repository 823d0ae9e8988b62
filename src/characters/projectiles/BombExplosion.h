#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace smudgery {

class Pool;
class Renderer;

/// A blast sphere that fades away and goes back to its pool.
class BombExplosion : public Component {
public:
    static constexpr float DURATION = 0.5f;

    static void Describe(Schema<BombExplosion>& schema);

    Pool* originPool() const;
    void SetOriginPool(Pool& pool);

    Color baseColor;

private:
    void OnEnable() override { time = DURATION; }
    void OnFrame() override;

    Ref<Renderer> rend;
    float time = 0;
};

}  // namespace smudgery
