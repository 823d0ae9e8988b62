#pragma once

#include <optional>

#include "engine/math/Random.h"
#include "engine/scene/Component.h"

namespace smudgery {

/// Flies from painted tile to painted tile, and hovers where none is next to it.
class ButterFly : public Component {
public:
    static void Describe(Schema<ButterFly>& schema);

    /// Where it goes on from, in the next frame. The row comes first. Without this it starts from the tile below it.
    void SetCurrentTilePosition(int y, int x);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void PickTarget();

    // The rates at which position and heading ease.
    float m_moveSpeed = 2;
    float m_turnSpeed = 1;

    std::optional<Vec2i> m_tilePos;
    Vec3 m_targetPos;
    Vec3 m_targetDir;
    /// Its own, so that a match goes the same with and without butterflies.
    RandomStream m_whim;
};

}  // namespace smudgery
