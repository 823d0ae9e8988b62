#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace smudgery {

class Renderer;
class RigidBody;

/// Pooled debris: its pieces fly apart and fade. Without Explode it is gone by the end of the frame.
class Corpse : public Component {
public:
    static void Describe(Schema<Corpse>& schema);

    void Explode();

private:
    struct Piece {
        Ref<RigidBody> body;
        Vec3 force;
        Vec3 startPosition;
        Quat startRotation;
    };

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

    Ref<SceneObject> m_explosionPosition;
    float m_explosionForce = 10;
    float m_duration = 1;

    std::vector<Piece> m_pieces;
    std::vector<Ref<Renderer>> m_renderers;
    float m_timer = 0;
};

}  // namespace smudgery
