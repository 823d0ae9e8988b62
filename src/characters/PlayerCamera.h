#pragma once

#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "foundation/Broadcaster.h"

namespace smudgery {

class Camera;
class Player;

/// Follows a character from above and behind, shakes for explosions and trees, and keeps the level in view.
class PlayerCamera : public Component, public IBroadcastListener {
public:
    struct CameraSetup {
        static void Describe(Schema<CameraSetup>& schema);

        float heigth = 0;
        float back = 0;
    };

    static void Describe(Schema<PlayerCamera>& schema);

    void Explosion(const Vec3& position, float radius, float damage, float pushforce);
    void Shake(float seconds) { shakeTimer = std::max(shakeTimer, seconds); }

    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;

    Ref<SceneObject> target;
    /// The seconds left of a shake, and its amplitude.
    float shakeTimer = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Follow();
    Vec3 NextShakeOffset();
    void KeepLevelInView();
    /// Turns from the middle of the view to the edges that the followed character's feet keep within.
    void KeepTargetInView(const Vec3& backward, float below, float above, float aside);
    Routine LeaveForEndView();
    void FlyToEndView();

    CameraSetup m_landscapeSetup;
    CameraSetup m_portraitSetup;
    /// The share of the way to the wanted position that one frame covers.
    float lerpValue = 1;
    float shakeDetectRadius = 10;
    float m_treeCutShake = 1;
    float m_treeConqueredShake = 1;
    // The corners of the ground that may be seen; without them the camera goes anywhere.
    Ref<SceneObject> m_minPosition;
    Ref<SceneObject> m_maxPosition;
    Ref<SceneObject> m_gameOverAnchor;
    /// How far behind that anchor a narrow screen needs the camera, to show the board's whole width.
    float m_portraitEndViewRetreat = 0;

    Vec3 currentPos;
    Ref<Player> m_player;
    Ref<Camera> m_camera;
    RandomStream m_shakeNoise;
    bool m_gameOver = false;
};

}  // namespace smudgery
