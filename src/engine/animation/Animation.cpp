/*
 * Plays clips on request, with a queue of followers and a speed for each clip name. Named()
 * resolves names for the other methods and yields null on failure, on which they change nothing.
 * Animate() advances the current clip and moves on to the queue when it ends.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSet.h"
#include "engine/core/Log.h"

namespace smudgery {

static const Registration<Animation> registration;

void Animation::Describe(Schema<Animation>& schema) {
    schema.Base<ClipPlayer>()
        .Field("clip", &Animation::m_defaultClip)
        .Field("playOnEnable", &Animation::m_playOnEnable);
    // Play is overloaded, so the casts pick which one each action name runs.
    schema.Action("Play", static_cast<void (Animation::*)()>(&Animation::Play));
    schema.Action("PlayClip", static_cast<void (Animation::*)(const std::string&)>(&Animation::Play));
    schema.Action("Stop", &Animation::Stop);
}

void Animation::Play() {
    // front() relies on a set having at least one clip, which reading a set enforces. Without a
    // set the empty name goes to Named(), which returns null.
    Play(m_defaultClip.empty() && Animations() ? Animations()->clips.front().name : m_defaultClip);
}

void Animation::Play(const std::string& name) {
    const Clip* clip = Named(name);
    // An unknown name leaves the running clip and the queue as they were.
    if (!clip) return;
    m_queue.clear();
    StartClip(clip);
}

void Animation::PlayQueued(const std::string& name) {
    if (!IsPlaying()) {
        Play(name);
    } else if (const Clip* clip = Named(name)) {
        m_queue.push_back(clip);
    }
}

void Animation::Stop() {
    m_queue.clear();
    StartClip(nullptr);
}

// A clip that has run out stays current to hold its pose, yet no longer counts as playing unless
// it loops.
bool Animation::IsPlaying() const { return CurrentClip() && (CurrentClip()->loop || !HasClipEnded()); }

bool Animation::IsPlaying(std::string_view name) const { return IsPlaying() && CurrentClip()->name == name; }

void Animation::SetSpeed(const std::string& name, float speed) {
    // Kept by name, so it can be set before the clip plays and survives Stop() and disabling.
    if (Named(name)) m_speeds[name] = speed;
}

float Animation::ClipLength(const std::string& name) const {
    const Clip* clip = Named(name);
    return clip ? clip->length : 0;
}

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    if (m_playOnEnable) Play();
}

void Animation::OnDisable() {
    m_queue.clear();
    DropClip();
}

void Animation::Animate() {
    if (!IsPlaying()) return;
    const auto speed = m_speeds.find(CurrentClip()->name);
    AdvanceClip(speed == m_speeds.end() ? 1 : speed->second);
    // Checked after advancing, so the follower starts in the step in which its predecessor ends,
    // and is itself first advanced in the next.
    if (HasClipEnded() && !m_queue.empty()) {
        const Clip* next = m_queue.front();
        m_queue.erase(m_queue.begin());
        StartClip(next);
    }
}

const Clip* Animation::Named(const std::string& name) const {
    // Without a set, which was reported where it failed to load, it stands still.
    if (!Animations()) return nullptr;
    const Clip* clip = Animations()->FindClip(name);
    if (!clip) Log::Error("'{}' has no clip '{}'", Object().Path(), name);
    return clip;
}

}  // namespace smudgery
