#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// A developer's free camera: W, A, S and D fly it, left Shift hurries, and the middle mouse button turns it.
class MatchEditorCamera : public Component {
public:
    static void Describe(Schema<MatchEditorCamera>& schema);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void TurnTarget();
    void MoveTarget();
    Quat Sway() const;

    /// Degrees.
    float swimAmount = 0.5f;
    float swimSpeed = 0.5f;
    float smoothing = 10;
    float speed = 10;

    /// What the keys and the mouse move, and the camera eases toward.
    Ref<SceneObject> targetTransform;
    Vec2 lastMousePosition;
};

}  // namespace smudgery
