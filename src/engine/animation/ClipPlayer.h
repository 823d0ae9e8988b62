#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace smudgery {

struct AnimationSet;
struct Clip;
class Rig;

/// What Animation and Animator share: the clock of one clip, its events, and the posing of the objects it names.
class ClipPlayer : public Component {
public:
    static void Describe(Schema<ClipPlayer>& schema);

    const AnimationSet* Animations() const { return m_animations; }

    /// Brings the objects in line with the clip now.
    void Pose();

    /// When set, the objects are posed only for frames that are drawn. Events and `active` tracks run regardless.
    bool cosmetic;

protected:
    explicit ClipPlayer(bool isCosmetic) : cosmetic(isCosmetic) {}

    void OnEnable() override;

    /// Goes back to the rest pose and on with other clips.
    void UseAnimations(const AnimationSet* animations);
    /// Starts the clip, fading from the present pose. Null goes back to the rest pose.
    void StartClip(const Clip* clip, float fade = 0);
    /// Moves the clip on by this frame's time at that speed, and sends the events passed.
    void AdvanceClip(float speed);

    /// Forgets the clip without touching any object: they go back to rest when they are next posed.
    void DropClip();

    const Clip* CurrentClip() const { return m_clip; }
    /// Whether the clip has run through once.
    bool HasClipEnded() const { return m_ended; }

private:
    friend class AnimationSystem;

    /// Once a frame, after the routines.
    virtual void Animate() = 0;

    void SwitchObjects();
    /// Those after `from` and up to `to`, for as long as the clip of that start is still the one playing.
    void SendEvents(uint32_t start, float from, float to);

    const AnimationSet* m_animations = nullptr;
    std::shared_ptr<Rig> m_rig;
    const Clip* m_clip = nullptr;
    float m_time = 0;
    float m_fade = 0;
    float m_fadeLeft = 0;
    /// Counts the clips started, so that an event that starts another one is noticed.
    uint32_t m_starts = 0;
    bool m_fresh = false;
    bool m_ended = false;
    bool m_poseStale = false;
    bool m_listed = false;
};

}  // namespace smudgery
