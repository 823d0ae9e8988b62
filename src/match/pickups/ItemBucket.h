#pragma once

#include "engine/scene/Component.h"
#include "foundation/Broadcaster.h"

namespace smudgery {

class Image;
class ProjectileBucket;
class RigidBody;

/// A paint bucket on the ground, with a gauge floating over it.
class ItemBucket : public Component, public IBroadcastListener {
public:
    static void Describe(Schema<ItemBucket>& schema);

    static inline int s_itemsOnScene = 0;

    void SetRemainingPaint(float paint);
    void ResetPaintDuration() { SetRemainingPaint(m_paintDuration); }

    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;

    // In tiles that it can paint.
    float m_paintDuration = 10;
    float m_paintRemaining = 10;
    Ref<RigidBody> m_rigidbody;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerBegin(Collider& other) override { OnTriggerStay(other); }
    /// For whoever came to stand on it while stunned, or with another bucket.
    void OnTriggerStay(Collider& other) override;

    void CreateGauge();

    Ref<SceneObject> m_axeUIView;
    Ref<SceneObject> m_uiView;
    Ref<Image> m_progressImage;
};

/// On a thrown bucket: a team-mate whom it hits ends it without a replacement.
class BucketTransfer : public Component {
    void OnCreate() override;
    void OnEnable() override { m_transfered = false; }
    void OnFirstFrame() override { m_started = true; }
    void OnDisable() override;
    void OnContactBegin(const Contact& contact) override;

    Ref<ProjectileBucket> m_projectile;
    bool m_transfered = false;
    bool m_started = false;
};

}  // namespace smudgery
