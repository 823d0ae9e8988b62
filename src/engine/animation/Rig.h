#pragma once

#include <vector>

#include "engine/animation/Animatable.h"
#include "engine/animation/AnimationSet.h"

namespace smudgery {

/// The object below `root` that a clip names: ".", or names joined by '/', each searched nearest first. Null for none.
SceneObject* FindAnimated(SceneObject& root, std::string_view path);

/// The values in one subtree that a set of clips drives.
///
/// A clip's positions, rotations and scales are laid on top of the rest pose, which is whatever anyone else last
/// wrote; other values are replaced. A value that the clip leaves out is at rest.
class Rig {
public:
    /// Logs an error for each track that fits nothing.
    Rig(SceneObject& root, const AnimationSet& set);

    /// Keeps the present pose as the one to fade from.
    void BeginFade();
    /// `weight` is how far the fade has come; a null clip is the rest pose.
    void Pose(const Clip* clip, float time, float weight);
    /// The `active` tracks, which Pose leaves alone.
    void Switch(const Clip* clip, float time);

private:
    enum class Kind { Position, Rotation, Scale, Active, Other };

    struct Channel {
        Ref<SceneObject> object;
        Kind kind = Kind::Other;
        std::string name;
        /// The Animatable, for Kind::Other.
        Ref<Component> component;
        Animatable* animatable = nullptr;
        /// By clip; null where it has none.
        std::vector<const Track*> tracks;

        /// False while the value is at rest and left to others.
        bool driven = false;
        // As the object holds them.
        Vec4 rest;
        Vec4 written;
        // As tracks give them.
        Vec4 shown;
        std::optional<Vec4> fadeFrom;
    };

    Channel* Bind(SceneObject& root, const Track& track);
    const Track* TrackOf(const Channel& channel, const Clip* clip) const;
    static void Drive(Channel& channel, const Track* track, float time, float weight);
    static Vec4 Neutral(const Channel& channel);
    static Vec4 ReadValue(const Channel& channel);
    static void WriteValue(const Channel& channel, const Vec4& shown);

    const AnimationSet& m_set;
    std::vector<Channel> m_posed;
    std::vector<Channel> m_switched;
};

}  // namespace smudgery
