#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class Camera;

/// A marker on the screen over an object of the world. While that is out of view, the marker waits at the edge with
/// its lower end turned toward it.
class Follow3DUI : public Component {
public:
    static void Describe(Schema<Follow3DUI>& schema);

    Ref<SceneObject> m_followTransform;
    float m_upModifier = 2;
    Ref<Camera> m_asignedCamera;
    bool m_limitToScreen = true;

private:
    /// After the camera, and after a floating widget that the marker may be part of.
    int StepOrder() const override { return 110; }
    void OnLateFrame() override;
};

/// Keeps its object at another one's position.
class FollowTransform : public Component {
public:
    static void Describe(Schema<FollowTransform>& schema);

    Ref<SceneObject> m_target;
    Vec3 m_offset;
    bool m_lerp = false;
    /// The share of the distance that each frame makes up.
    float m_lerpValue = 0.9f;

private:
    void OnLateFrame() override;
};

}  // namespace smudgery
