#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"

namespace smudgery {

/// Plays clips by name, one at a time. A clip that has ended holds its last pose. An unknown name is a logged error.
class Animation : public ClipPlayer {
public:
    static void Describe(Schema<Animation>& schema);

    Animation() : ClipPlayer(false) {}

    /// Plays the default clip.
    void Play();
    /// Starts the clip from its beginning, and forgets the queued ones.
    void Play(const std::string& name);
    /// Plays the clip once those before it have run through; at once when none is playing.
    void PlayQueued(const std::string& name);
    /// Goes back to the rest pose.
    void Stop();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    void SetSpeed(const std::string& name, float speed);
    float ClipLength(const std::string& name) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    const Clip* Named(const std::string& name) const;

    /// Empty for the first of the set.
    std::string m_defaultClip;
    bool m_playOnEnable = false;
    std::vector<const Clip*> m_queue;
    std::map<std::string, float> m_speeds;
};

}  // namespace smudgery
