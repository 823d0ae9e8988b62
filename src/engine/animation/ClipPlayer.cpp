/*
 * Runs the clock of each enabled player and brings its objects in line with the clip. Once a frame
 * the system drops dead or disabled players, lets the others animate, and poses those that aren't
 * cosmetic; cosmetic ones wait for the preparation of a drawn frame. AdvanceClip moves the time,
 * switches objects, then sends events. m_poseStale spares a second posing at an unchanged time,
 * and m_starts tells a running event loop that its clip was replaced.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Rig.h"
#include "engine/assets/Handler.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/render/Drawing.h"

namespace smudgery {

/// Steps the enabled players, in the order in which they were enabled.
class AnimationSystem : public System {
public:
    AnimationSystem() {
        Drawing::AddPreparation([this] { ForEachPlayer([](ClipPlayer& player) { player.Pose(); }); });
    }

    void Add(ClipPlayer& player) {
        // A player disabled and enabled again before the next step is still listed, so it keeps
        // its place and isn't stepped twice.
        if (!std::exchange(player.m_listed, true)) m_players.emplace_back(player);
    }

private:
    void Animate() override {
        std::erase_if(m_players, [](const Ref<ClipPlayer>& player) {
            // Cleared on removal, or Add would refuse the player when it is enabled again.
            if (player) player->m_listed = player->IsActiveAndEnabled();
            return !player || !player->m_listed;
        });
        ForEachPlayer([](ClipPlayer& player) {
            player.Animate();
            if (!player.cosmetic) player.Pose();
        });
    }

    /// By index, since an event may enable more players.
    template <class Call>
    void ForEachPlayer(const Call& call) {
        for (size_t i = 0; i < m_players.size(); ++i) {
            ClipPlayer* player = m_players[i].Get();
            if (!player || !player->IsActiveAndEnabled()) continue;
            try {
                call(*player);
            } catch (...) {
                Log::CurrentException(player->TypeName());
            }
        }
    }

    std::vector<Ref<ClipPlayer>> m_players;
};

void ClipPlayer::Describe(Schema<ClipPlayer>& schema) {
    schema.Field("animations", &ClipPlayer::m_animations).Field("cosmetic", &ClipPlayer::cosmetic);
}

void ClipPlayer::OnEnable() { Service<AnimationSystem>().Add(*this); }

void ClipPlayer::Pose() {
    if (!std::exchange(m_poseStale, false) || !m_rig) return;
    // The weight rises from 0 to 1 as the fade runs out: with 0.1 left of 0.4 it is about 0.84.
    // Time left means that m_fade is above zero, so the division is sound.
    m_rig->Pose(m_clip, m_time, m_fadeLeft > 0 ? SmoothStep(1, 0, m_fadeLeft / m_fade) : 1);
}

void ClipPlayer::UseAnimations(const AnimationSet* animations) {
    // Must come before the reset, since only the old rig knows the rest values to go back to.
    StartClip(nullptr);
    m_rig.reset();
    m_animations = animations;
}

void ClipPlayer::StartClip(const Clip* clip, float fade) {
    if (clip && !m_rig) m_rig = std::make_shared<Rig>(Object(), *m_animations);
    // Has to precede the Pose below, which overwrites the values being kept.
    if (m_rig && fade > 0) m_rig->BeginFade();
    m_clip = clip;
    m_time = 0;
    m_fade = m_fadeLeft = fade;
    m_fresh = m_poseStale = true;
    m_ended = false;
    ++m_starts;
    // At once, so that what starts in a late step is not first seen in its old pose.
    if (!cosmetic || !clip) Pose();
    // AdvanceClip does nothing without a clip, so the switched objects must go back to rest here.
    if (!clip) SwitchObjects();
}

void ClipPlayer::DropClip() {
    m_clip = nullptr;
    m_fadeLeft = 0;
    m_poseStale = true;
    ++m_starts;
}

void ClipPlayer::AdvanceClip(float speed) {
    // A finished clip that doesn't loop still runs on while a fade is left.
    if (!m_clip || (m_ended && !m_clip->loop && m_fadeLeft <= 0)) return;
    const Clip& clip = *m_clip;
    const uint32_t start = m_starts;
    // SendEvents leaves out its lower bound, so the first step starts below zero to include events
    // at time 0.
    const float from = std::exchange(m_fresh, false) ? -INFINITY : m_time;
    const float to = m_time + Time::Delta() * std::max(speed * clip.speed, 0.0f);
    // With length 2, going from 1.9 by 0.3 gives 2.2: events up to the end are sent, the time
    // becomes 0.2, and a second pass sends those up to 0.2. A length of zero never wraps, which
    // keeps it out of fmod.
    const bool wraps = clip.loop && clip.length > 0 && to >= clip.length;

    m_time = wraps ? std::fmod(to, clip.length) : std::min(to, clip.length);
    m_ended |= to >= clip.length;
    m_fadeLeft -= Time::Delta();
    m_poseStale = true;

    SwitchObjects();
    SendEvents(start, from, to);
    if (wraps) SendEvents(start, -INFINITY, m_time);
}

void ClipPlayer::SwitchObjects() {
    // Held here, since what gets activated may hand this player other clips.
    if (const std::shared_ptr<Rig> rig = m_rig) rig->Switch(m_clip, m_time);
}

void ClipPlayer::SendEvents(uint32_t start, float from, float to) {
    // Checked again before each event, since a handler may start or drop a clip or disable the
    // player. The count comes first because DropClip leaves m_clip null.
    for (size_t i = 0; m_starts == start && IsActiveAndEnabled() && i < m_clip->events.size(); ++i) {
        const ClipEvent& event = m_clip->events[i];
        if (event.time <= from || event.time > to) continue;
        SceneObject* target = FindAnimated(Object(), event.target);
        if (!target) event.call.Fail("there is no object '" + event.target + "'");
        Handler::Send(*target, event.call);
    }
}

}  // namespace smudgery
